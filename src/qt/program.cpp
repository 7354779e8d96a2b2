/*
 * Builds the main window on this machine's clock, port, files and shell, and shows it through the
 * Qt desktop; Start opens it, and Stop asks it to close through its dispatch.
 */
#include "program.h"

#include <QCoreApplication>

namespace krv::qt {

Program::Program(const platform::AppFolder& folder)
    : window_(PlatformServices{clock_, port_, files_, shell_, folder}) {}

bool Program::Start() {
  window_.Ui().SetDesktop(desktop_);
  window_.Ui().Dispatch([this] { window_.App_Open(); });
  window_.Ui().OpenControls();
  // When the Open handler fails the quit connection is never made, so no Close runs.
  if (!window_.OpenWindow()) return false;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &quitContext_,
                   [this] { window_.Ui().Dispatch([this] { window_.Event_Close(); }); });
  desktop_.Show(window_.Ui());
  return true;
}

void Program::Stop() {
  window_.Ui().Dispatch([this] { window_.RequestClose(); });
}

}  // namespace krv::qt
