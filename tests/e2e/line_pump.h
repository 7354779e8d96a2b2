#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <cstdint>

#include "krv-sim/pty_link.h"

namespace krv::testing {

// Serves the simulator's terminal from the program's own event loop: right
// before every timer event, so before each tick of the window's timer, the
// simulator takes what the program wrote and writes what is due by the wall
// clock. A busy machine that holds the loop up delays the tick and the
// simulator alike, so it can never leave a reply silent between two ticks, as
// a device on the line never falls silent for the program's host being slow.
class LinePump final : public QObject {
 public:
  explicit LinePump(sim::PtyLink& pty) : pty_(pty) { QCoreApplication::instance()->installEventFilter(this); }
  ~LinePump() override { QCoreApplication::instance()->removeEventFilter(this); }
  LinePump(const LinePump&) = delete;
  LinePump& operator=(const LinePump&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer) pty_.Pump(NowUs());
    return QObject::eventFilter(watched, event);
  }

 private:
  static int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  sim::PtyLink& pty_;
};

}  // namespace krv::testing
