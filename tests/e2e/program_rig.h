#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "e2e/line_pump.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/pty_link.h"
#include "qt/mouse_events.h"
#include "qt/program.h"
#include "support/temp_folder.h"

namespace krv::testing {

// The program as a user starts it, on the offscreen platform, in a folder of
// its own: the real clock, files, shell and serial port, the window on the Qt
// desktop with its own 50 ms timer. The simulator serves the bus behind a
// pseudo-terminal that KRV_EXTRA_PORTS lists as "SLAB_USBtoUART", pumped by
// the program's event loop. Pictures are kept in the build folder for a look
// by eye.
struct ProgramRig {
  explicit ProgramRig(uint64_t seed) : bus(seed) {}
  ~ProgramRig() {
    program.reset();
    pump.reset();
    pty.Stop();
    unsetenv("KRV_EXTRA_PORTS");
  }
  ProgramRig(const ProgramRig&) = delete;
  ProgramRig& operator=(const ProgramRig&) = delete;

  // Writes the settings file, serves the terminal and starts the program; on
  // failure the fault log tells why.
  ::testing::AssertionResult StartProgram(const std::string& settings) {
    std::ofstream(folder.path() / "KRVSystem3 Settings.txt", std::ios::binary) << settings;
    if (!pty.Open()) return ::testing::AssertionFailure() << "no pseudo-terminal";
    pump = std::make_unique<LinePump>(pty);
    setenv("KRV_EXTRA_PORTS", linkPath.c_str(), 1);
    program = std::make_unique<qt::Program>(platform::AppFolder{folder.path()});
    if (!program->Start()) return ::testing::AssertionFailure() << ReadAll(folder.path() / "KRVSystem3Log.txt");
    widget = program->Desktop().WidgetOf(program->Window().Ui());
    if (widget == nullptr) return ::testing::AssertionFailure() << "the window has no widget";
    return ::testing::AssertionSuccess();
  }

  MainWindow& w() { return program->Window(); }

  // Runs the event loop until the condition holds; false when it did not in time.
  static bool RunUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
  }

  // A press and release through the widget, `y` pixels below the control's top
  // and in the middle of its width.
  void ClickAt(const ui::Control& control, int y) {
    const ui::Rect r = control.Bounds();
    qt::ClickAt(*widget, QPoint(r.left + r.width / 2, r.top + y));
  }

  // The widget as drawn, saved as `name`.png in the build folder.
  QImage Screenshot(const std::string& name) {
    const QImage image = widget->grab().toImage();
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(KRV_BUILD_DIR "/") + name + ".png")));
    return image;
  }

  TempFolder folder;
  std::string linkPath = (folder.path() / "SLAB_USBtoUART").string();
  sim::InterfaceUnit bus;
  sim::PtyLink pty{bus, linkPath};
  std::unique_ptr<LinePump> pump;
  std::unique_ptr<qt::Program> program;
  qt::WindowWidget* widget = nullptr;
};

}  // namespace krv::testing
