#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "program.h"
#include "stop_signals.h"

int main(int argc, char* argv[]) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!std::getenv("QT_QPA_PLATFORM") && (!display || !*display) && (!wayland || !*wayland)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fprintf(stderr, "KRVSystem3: no display found, running headless (acquisition goes on with the settings file)\n");
  }
  QApplication app(argc, argv);
  // A stop from the system ends the event loop as the second Quit does: the
  // window's Close runs as the loop ends, and the exit code is 0.
  krv::qt::StopSignals stopSignals([] { QCoreApplication::exit(0); });
  krv::qt::Program program(krv::platform::ExecutableFolder());
  // The window's Open handler starts the timer as its last step; without it
  // nothing would ever be acquired, so the program ends.
  if (!program.Start()) {
    std::fprintf(stderr, "KRVSystem3: start-up failed, see KRVSystem3Log.txt\n");
    return 1;
  }
  return app.exec();
}
