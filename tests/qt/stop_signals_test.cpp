#include <gtest/gtest.h>
#include <poll.h>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>

#include "qt/stop_signals.h"

namespace krv::qt {
namespace {

// Stop requests from all three signals, more than fit in one read, made before
// the notifier and its loop: the loop gets one stop for them all and the pipe
// is left empty. A request left in the pipe would wake the loop at once again
// and again through the whole close.
TEST(StopNotifier, ManySignalsBeforeTheLoopAskForOneStopAndLeaveThePipeEmpty) {
  constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
  // Started with one ignored, the test process would rightly keep ignoring it.
  for (const int signal : kStopSignals) std::signal(signal, SIG_DFL);
  StopSignals requests;
  for (int round = 0; round < 40; ++round) {
    for (const int signal : kStopSignals) std::raise(signal);
  }
  int stops = 0;
  StopNotifier notifier(requests, [&stops] {
    ++stops;
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  limit.start(30000);

  ASSERT_EQ(QCoreApplication::exec(), 0) << "no stop within 30 s";
  EXPECT_EQ(stops, 1);
  pollfd waiting{.fd = requests.ReadEnd(), .events = POLLIN, .revents = 0};
  EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "requests left in the pipe";
}

}  // namespace
}  // namespace krv::qt
