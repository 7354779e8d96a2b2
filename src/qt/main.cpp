#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "qt_desktop.h"
#include "qt_serial_port.h"
#include "stop_signals.h"

namespace {

int StartUpFailed() {
  std::fprintf(stderr, "KRVSystem3: start-up failed, see KRVSystem3Log.txt\n");
  return 1;
}

}  // namespace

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
  krv::platform::SystemClock clock;
  krv::qt::QtSerialPort port;
  krv::platform::PosixFileSystem files;
  krv::platform::PosixShell shell;
  const krv::platform::AppFolder folder = krv::platform::ExecutableFolder();
  std::unique_ptr<krv::MainWindow> built;
  try {
    built = std::make_unique<krv::MainWindow>(krv::PlatformServices{clock, port, files, shell, folder});
  } catch (...) {
    return StartUpFailed();  // logged by the window when its controls could not be built
  }
  krv::MainWindow& window = *built;

  krv::qt::QtDesktop desktop;
  window.Ui().SetDesktop(desktop);
  window.Ui().Dispatch([&] { window.App_Open(); });
  window.Ui().OpenControls();
  // The window's Open handler starts the timer as its last step; without it
  // nothing would ever be acquired, so the program ends.
  if (!window.OpenWindow()) return StartUpFailed();
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] { window.Ui().Dispatch([&] { window.Event_Close(); }); });
  desktop.Show(window.Ui());
  return app.exec();
}
