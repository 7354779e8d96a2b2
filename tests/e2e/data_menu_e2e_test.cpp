#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <chrono>
#include <functional>
#include <thread>

#include "e2e/pty_rig.h"
#include "krv-sim/interface_unit.h"
#include "qt/qt_desktop.h"
#include "ui/controls.h"

namespace krv {
namespace {

// The window on the Qt desktop, in test mode, showing monitor 1's live data;
// the simulator's monitor 1 answers behind a pseudo-terminal.
class DataMenuEndToEnd : public ::testing::Test, protected testing::PtyRig {
 protected:
  DataMenuEndToEnd() : PtyRig(16) {}
  void SetUp() override {
    bus.AddUnit(1, {.kind = sim::UnitKind::Plain, .newFormat = true});
    bus.SetPacing({.fast = false});
    ASSERT_TRUE(Plug());
    clock.SetLocal({2024, 3, 5, 10, 17, 5});
    window.Ui().SetDesktop(desktop);
    window.Ui().OpenControls();
    ASSERT_TRUE(window.OpenWindow());
    window.settings.CommPort = "ZentravikHOBX";
    window.cycle.TestMode.SwitchOn();
    desktop.Show(window.Ui());
    widget = desktop.WidgetOf(window.Ui());
    ASSERT_TRUE(TickUntil([&] { return window.exchange.SerialPortOpen; }));
    ShowLiveDataOfMonitor1();
  }
  void TearDown() override { window.Event_Close(); }

  void ShowLiveDataOfMonitor1() {
    window.display.AllFlagNext = false;
    window.display.LiveDataNext = true;
    Tick();
    window.ShowDataScreen(true);
    desktop.SyncAll();
  }

  void Tick() {
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    clock.AdvanceMs(50);
    window.MainTimer_Action();
    desktop.SyncAll();
    QApplication::processEvents();
  }
  bool TickUntil(const std::function<bool()>& done, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Tick();
    }
    return done();
  }

  // A click on the data menu where the user sees it, and the choice of a row in
  // the menu that opens.
  void ChooseInDataMenu(const QString& row) {
    const ui::PopupMenu& menu = window.Get<ui::PopupMenu>("DataSelectMenu");
    ASSERT_TRUE(menu.Seen());
    const QPoint at(menu.Left() + menu.Width() / 2, menu.Top() + menu.Height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    auto* popup = widget->findChild<QMenu*>();
    ASSERT_NE(popup, nullptr);
    for (QAction* action : popup->actions()) {
      if (action->text() == row) action->trigger();
    }
    popup->close();
    QApplication::processEvents();
    ASSERT_EQ(menu.Text(), row.toStdString());
  }

  // The requests monitor 1 has answered since the last call, by command byte.
  std::vector<sim::Report> Answers() { return bus.TakeReports(); }

  qt::QtDesktop desktop;
  qt::WindowWidget* widget = nullptr;
};

TEST_F(DataMenuEndToEnd, LevelsThenAHighSpeedDumpChosenFromTheMenu) {
  ChooseInDataMenu("Levels");
  Answers();
  std::vector<sim::Report> levels;
  ASSERT_TRUE(TickUntil([&] {
    for (const sim::Report& r : Answers()) {
      if (r.address == 1 && r.command == 0xD0) levels.push_back(r);
    }
    return levels.size() >= 2;
  }));
  // The channel menu's first row is channel 1: command 0xD0.
  EXPECT_EQ(levels.back().values.size(), 32u);

  ChooseInDataMenu("Dump");
  std::vector<sim::Report> dumps;
  ASSERT_TRUE(TickUntil([&] {
    for (const sim::Report& r : Answers()) {
      if (r.address == 1 && r.command == 0x80) dumps.push_back(r);
    }
    return !dumps.empty() && window.exchange.HSDumpMode == DumpPhase::Off;
  }, 600));
  // The stream reached the plot whole, and the dump's end put the menu back on "Counts".
  ASSERT_EQ(dumps.front().dump.size(), 64u * 4);
  EXPECT_EQ(window.exchange.Receiver.Xplot, 64);
  ASSERT_NE(window.PlotWindowInstance(), nullptr);
  EXPECT_EQ(window.PlotWindowInstance()->PlotDataLabel(3).Text(), std::to_string(dumps.front().dump.back()));
  EXPECT_EQ(window.Get<ui::PopupMenu>("DataSelectMenu").Text(), "Counts");
}

}  // namespace
}  // namespace krv
