#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace krv::qt {

// Turns SIGTERM, SIGINT and SIGHUP into a call of `stop` on the event loop, so
// that a stop from the system ends the program the way the Quit label does.
// The signal handler only writes a byte to a pipe; the notifier on the pipe's
// other end runs `stop` on the user-interface thread. One instance at a time.
class StopSignals final : public QObject {
 public:
  explicit StopSignals(std::function<void()> stop);
  ~StopSignals() override;
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  void Drain();

  std::function<void()> stop_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<struct sigaction, 3> previous_{};  // the handlers before, given back at the end
};

}  // namespace krv::qt
