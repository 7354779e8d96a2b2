#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "program.h"
#include "stop_signals.h"

namespace {

int StartUpFailed() {
  std::fprintf(stderr, "KRVSystem3: start-up failed, see KRVSystem3Log.txt\n");
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A stop from the system ends the run as the second Quit does: outlets left
  // on are switched off, the window's Close runs as the loop ends, and the exit
  // code is 0. The handlers stand before anything else, so that a stop during
  // start-up waits in their pipe; it is taken once the program has started and
  // its loop runs.
  krv::qt::StopSignals stopSignals;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!std::getenv("QT_QPA_PLATFORM") && (!display || !*display) && (!wayland || !*wayland)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fprintf(stderr, "KRVSystem3: no display found, running headless (acquisition goes on with the settings file)\n");
  }
  QApplication app(argc, argv);
  std::unique_ptr<krv::qt::Program> program;
  try {
    program = std::make_unique<krv::qt::Program>(krv::platform::ExecutableFolder());
  } catch (...) {
    return StartUpFailed();  // logged by the window when its controls could not be built
  }
  if (!program->Start()) return StartUpFailed();
  krv::qt::StopNotifier stopNotifier(stopSignals, [&program] { program->Stop(); });
  return app.exec();
}
