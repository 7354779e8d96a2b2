#pragma once

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>

namespace krv::qt {

// The handlers of SIGTERM, SIGINT and SIGHUP. They stand from the moment this
// is made, before Qt or the program exist, and only write a byte to a pipe:
// the stop request waits there until a StopNotifier takes it. A signal that is
// ignored when this is made keeps being ignored. One instance at a time; the
// handlers before it are given back at its end.
class StopSignals final {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  int ReadEnd() const { return pipe_[0]; }
  // Empties the pipe: several signals before the loop came round ask for one stop.
  void TakeRequests() const;

 private:
  int pipe_[2] = {-1, -1};
  std::array<struct sigaction, 3> previous_{};
};

// Runs `stop` on the event loop for the requests waiting in the pipe,
// those made before the notifier too, so that a stop from the system ends the
// program the way the Quit label does. Needs a QApplication.
class StopNotifier final {
 public:
  StopNotifier(const StopSignals& requests, std::function<void()> stop);

 private:
  QSocketNotifier notifier_;
};

}  // namespace krv::qt
