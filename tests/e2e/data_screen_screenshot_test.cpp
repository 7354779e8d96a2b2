#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <string>

#include "app/screens/status_colors.h"
#include "e2e/program_rig.h"
#include "ui/controls.h"

namespace krv {
namespace {

// Typed monitor 1, asked for every data kind every 10 seconds by the settings
// file in the program's folder.
class ProgramRun : public ::testing::Test, protected testing::ProgramRig {
 protected:
  ProgramRun() : ProgramRig(16) {}
  void SetUp() override {
    bus.AddUnit(1, {.kind = sim::UnitKind::Typed});
    bus.SetPacing({.fast = false});
    ASSERT_TRUE(StartProgram(
        "KRVSystem3 Settings File\r\nUpdate Interval: 10\r\nMonitor Min: 1\r\nMonitor Max: 1\r\n"
        "Comm Port: ZentravikHOBX\r\nImport Checkboxes: 111111\r\nExport Checkboxes: 010000\r\nEnd of File\r\n"));
  }

  bool ReadingDone() {
    // The first reading may come before the monitors were asked for typed data.
    return RunUntil(
        [&] {
          return w().schedule.ReadingIndex >= 1 && !w().schedule.CollectingData &&
                 w().rows.EnhancedDataRcvdFlag[1 + kReadingCopy];
        },
        35000);
  }

  // A click in the middle of the control where the user sees it.
  void Click(const ui::Control& control) {
    ASSERT_TRUE(control.Seen()) << control.Name();
    ClickAt(control, control.Height() / 2);
  }
  void Click(const char* label) { Click(w().Get<ui::Label>(label)); }
  void Type(const QString& key) {
    QKeyEvent press(QEvent::KeyPress, key == "\r" ? Qt::Key_Return : Qt::Key_A, Qt::NoModifier, key);
    QApplication::sendEvent(widget, &press);
    const int64_t ticks = w().cycle.TimerCount;
    RunUntil([&] { return w().cycle.TimerCount != ticks; }, 1000);  // the timer takes one key a tick
  }
  void ChooseInDataMenu(const QString& row) {
    Click(w().Get<ui::PopupMenu>("DataSelectMenu"));
    auto* popup = widget->findChild<QMenu*>();
    ASSERT_NE(popup, nullptr);
    for (QAction* action : popup->actions()) {
      if (action->text() == row) action->trigger();
    }
    popup->close();
  }
  std::string Cell(int i) { return w().monitorScreen.ChText[i]->Text(); }
};

// After the first reading the user clicks the monitor label: the data screen of
// the latest reading shows the first kind acquired, moves, 4 tubes a grid row.
// The picture is kept in the build folder for a look by eye.
TEST_F(ProgramRun, SingleMonitorViewOfATypedMonitorAfterAReading) {
  ASSERT_TRUE(ReadingDone());
  const size_t reading = 1 + kReadingCopy;
  ASSERT_TRUE(w().rows.EnhancedDataRcvdFlag[reading]);
  ASSERT_EQ(w().rows.DataMoves[reading][0], 128);

  Click("MonitorDataLabel");
  ASSERT_TRUE(RunUntil([&] { return w().monitorScreen.ChText[1]->Seen() && !Cell(1).empty(); }, 2000));
  const QImage image = Screenshot("data_screen");

  EXPECT_EQ(w().Get<ui::Label>("ShowDataTypeLabel", 0).Text(), "Moves");
  EXPECT_EQ(w().Get<ui::Label>("ShowDataTypeLabel", 0).TextColor(), screens::kBlack);
  EXPECT_EQ(w().Get<ui::Label>("ShowDataTypeLabel", 4).Text(), "Rest / Position");
  for (int i = 1; i <= 128; ++i) EXPECT_EQ(Cell(i), std::to_string(w().rows.DataMoves[reading][i])) << i;
  EXPECT_EQ(w().monitorScreen.ChTextHeader[1]->Text(), "01");
  EXPECT_EQ(w().monitorScreen.ChTextHeader[16]->Text(), "32");
  EXPECT_EQ(w().Get<ui::Line>("LineData1").Y2(), 394);
  const ui::Rect box = w().monitorScreen.StatusBox[1]->Bounds();
  EXPECT_EQ(image.pixelColor(box.left + 5, box.top + 5), QColor(0, 255, 0));
}

// In test mode (five keys and Return on the lights page) the user picks
// "Totals" and watches the live data of monitor 1: the grid shows the totals of
// the readings saved so far.
TEST_F(ProgramRun, TotalsViewInTestMode) {
  ASSERT_TRUE(ReadingDone());
  Click("LightsLabel");
  ASSERT_TRUE(RunUntil([&] { return w().display.TabSelect == 2; }, 1000));
  for (const char* key : {"t", "e", "s", "t", "s", "\r"}) Type(key);
  ASSERT_TRUE(w().cycle.TestMode.On());

  Click("MonitorDataLabel");
  ASSERT_TRUE(RunUntil([&] { return w().display.TabSelect == 0 && !w().display.AllFlag; }, 1000));
  ChooseInDataMenu("Totals");
  Click("LiveText");
  ASSERT_TRUE(RunUntil([&] { return w().Get<ui::Label>("TotalsLabel").Text().starts_with("R "); }, 5000));
  // A reading's start brings the status screen back; the user returns to the live view.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (w().display.AllFlag && !w().schedule.CollectingData) {
          Click("MonitorDataLabel");
          Click("LiveText");
        }
        return !w().display.AllFlag && w().monitorScreen.ChTextHeader[1]->Text() == "T  01" && Cell(1) != "-";
      },
      20000));
  Screenshot("totals_view");

  const std::string line = "R " + std::to_string(w().totals.TotalBins) + "  ST " + std::to_string(w().totals.TotalStatus[1]) +
                           "  LS " + std::to_string(w().totals.TotalLightSensor[1]);
  EXPECT_EQ(w().Get<ui::Label>("TotalsLabel").Text(), line);
  EXPECT_EQ(Cell(1), std::to_string(w().totals.TotalCounts[1][1]));
  EXPECT_TRUE(w().Get<ui::Label>("TotalsLabel").Seen());
}

}  // namespace
}  // namespace krv
