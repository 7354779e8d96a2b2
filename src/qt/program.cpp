#include "program.h"

#include <QCoreApplication>

namespace krv::qt {

Program::Program(platform::AppFolder folder) : folder_(std::move(folder)) {}

bool Program::Start() {
  try {
    window_ = std::make_unique<MainWindow>(PlatformServices{clock_, port_, files_, shell_, folder_});
  } catch (...) {
    return false;
  }
  MainWindow& window = *window_;
  window.Ui().SetDesktop(desktop_);
  window.Ui().Dispatch([&] { window.App_Open(); });
  window.Ui().OpenControls();
  if (!window.OpenWindow()) return false;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &quitContext_,
                   [&window] { window.Ui().Dispatch([&window] { window.Event_Close(); }); });
  desktop_.Show(window.Ui());
  return true;
}

}  // namespace krv::qt
