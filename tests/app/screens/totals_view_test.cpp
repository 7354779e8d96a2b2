/*
 * Checks the totals view of monitor 5 as SaveMonitorData sums saved readings into w.totals and
 * ShowTotalsView draws them. The fixture gives the data file writer a fresh folder, a reading date
 * and time, and test mode. SaveReading builds one decoded reply and advances the reading counters
 * as a reading would. The view shows the line of reading count, status sum and light sensor sum, a
 * grid of per-count totals under column headers, and the ChanMinMax range. Tests cover 32- and
 * 512-count layouts, dashes without a good live status, the Shift-click reset, what TotalsReset
 * spares, and the 9999 cap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/screens/data_page_fixture.h"
#include "app/screens/status_colors.h"
#include "ui/controls.h"

namespace krv {
namespace {

// The totals of monitor 5 as the data-file writer sums them, shown in test mode.
class TotalsView : public testing::DataPageFixture {
 protected:
  static constexpr int64_t kMonitor = 5;

  // The folder is created up front so SaveMonitorData can write its files; ChanMinMax is shown so
  // its text can be checked.
  TotalsView() {
    w.dataFiles.DataFolder = f.folder.path() / "KRVSystem3Data";
    std::filesystem::create_directories(*w.dataFiles.DataFolder);
    w.schedule.ReadingDateString = "5 Mar 24";
    w.schedule.ReadingTimeString = "07:08:09";
    w.display.MonSingle = kMonitor;
    w.cycle.TestMode.SwitchOn();
    w.Get<ui::Label>("ChanMinMax").SetVisible(true);
  }

  // One saved reading of the monitor: `count` counts of `each`, with its status.
  void SaveReading(int64_t count, int64_t each, int64_t status) {
    // The reply's DataCounts hold the count in slot 0 and then `count` copies of `each`, so 32
    // counts of 3 make 33 entries.
    DecodedReply reply{.unit = kMonitor, .row = UnitRow(kMonitor, RowCopy::Reading), .status = status, .decoded = true};
    reply.DataCounts.assign(static_cast<size_t>(count + 1), each);
    reply.DataCounts[0] = count;
    // MonitorRead, ReadingIndex and TotalBins are set as the acquisition cycle would set them
    // before a save.
    w.schedule.MonitorRead = kMonitor;
    ++w.schedule.ReadingIndex;
    ++w.totals.TotalBins;
    w.SaveMonitorData(reply);
  }

  std::string Line() { return w.Get<ui::Label>("TotalsLabel").Text(); }
  std::string Cell(int i) { return w.monitorScreen.ChText[i]->Text(); }
  std::string Header(int j) { return w.monitorScreen.ChTextHeader[j]->Text(); }
};

TEST_F(TotalsView, ShowsTheSumsOfTheSavedReadings) {
  w.rows.MonitorStatus[kMonitor] = 1;  // the live row's status decides whether the sums show
  SaveReading(32, 3, 1);
  SaveReading(32, 4, 4);
  SaveReading(32, 9, 51);
  SaveReading(32, 5, 3);
  w.ShowTotalsView();
  EXPECT_EQ(Line(), "R 4  ST 54  LS 1");
  EXPECT_EQ(Cell(1), "12");
  EXPECT_EQ(Cell(32), "12");
  // The grid ends after the last count: cell 33 and header 5 are blank with 32 counts.
  EXPECT_EQ(Cell(33), "");
  EXPECT_EQ(Header(1), "T  01");
  EXPECT_EQ(Header(2), "16  T");
  EXPECT_EQ(Header(4), "32  T");
  EXPECT_EQ(Header(5), "");
  EXPECT_EQ(w.Get<ui::Label>("ChanMinMax").Text(), "12 / 12");
  EXPECT_EQ(w.monitorScreen.StatusBox[1]->FillColor(), screens::kWhite);
}

// 512 counts fill only the first 128 cells, with 16 headers of eight cells each, and the
// left-right arrow stays hidden.
TEST_F(TotalsView, A512CountMonitorShowsItsFirst128Totals) {
  w.rows.MonitorStatus[kMonitor] = 1;
  SaveReading(512, 2, 1);
  w.ShowTotalsView();
  EXPECT_EQ(Cell(1), "2");
  EXPECT_EQ(Cell(128), "2");
  EXPECT_EQ(Header(1), "T  01");
  EXPECT_EQ(Header(2), "04  T");
  EXPECT_EQ(Header(16), "32  T");
  EXPECT_FALSE(w.Get<ui::PopupArrow>("PopupArrowLR", 1).Visible());
}

TEST_F(TotalsView, WithoutAGoodLiveStatusOrAfterAFailedReadingTheGridShowsDashes) {
  // A status of 0 in the live row turns every cell of the layout into a dash while the line still
  // shows the sums.
  SaveReading(32, 1, 1);
  w.rows.MonitorStatus[kMonitor] = 0;  // never polled live
  w.ShowTotalsView();
  EXPECT_EQ(Cell(1), "-");
  EXPECT_EQ(Cell(32), "-");
  EXPECT_EQ(Cell(33), "");
  EXPECT_EQ(Header(3), "T  17");
  EXPECT_EQ(Line(), "R 1  ST 1  LS 0");

  w.rows.MonitorStatus[kMonitor] = 1;
  SaveReading(32, 1, 50);  // column 0 becomes 0: eight rows of "-"
  w.ShowTotalsView();
  EXPECT_EQ(Cell(128), "-");
  EXPECT_EQ(Header(2), "04  T");
  // ST adds each saved reading's status: 1, then 50, gives 51.
  EXPECT_EQ(Line(), "R 2  ST 51  LS 0");
}

TEST_F(TotalsView, ShiftClickResetsTheTotalsAndTheNextRedrawShowsZeros) {
  w.rows.MonitorStatus[kMonitor] = 1;
  SaveReading(32, 7, 4);
  ui::Label& label = w.Get<ui::Label>("TotalsLabel");
  w.ShowTotalsView();
  const std::string before = Line();

  // MouseDown returns false both with and without Shift; only the Shift state decides whether the
  // totals are reset.
  EXPECT_FALSE(label.MouseDown(label, 2, 2));  // without Shift: nothing
  EXPECT_EQ(Line(), before);
  EXPECT_EQ(w.totals.TotalCounts[kMonitor][1], 7);

  auto& desktop = static_cast<ui::MemoryDesktop&>(w.Ui().GetDesktop());
  desktop.shift = true;
  EXPECT_FALSE(label.MouseDown(label, 2, 2));
  // The reset writes "Reset" at once, and the zeros appear only at the next ShowTotalsView.
  EXPECT_EQ(Line(), "Reset");
  w.ShowTotalsView();
  EXPECT_EQ(Line(), "R 0  ST 0  LS 0");
  EXPECT_EQ(Cell(1), "0");  // the layout of the last reading stays
  EXPECT_EQ(Cell(32), "0");
  EXPECT_EQ(Header(4), "32  T");
}

TEST_F(TotalsView, ResetLeavesColumnZeroAndTheLightControllerAlone) {
  // Unit 125 and column 0 are seeded to show they survive the reset, while counts from column 1
  // on, statuses up to 120, the light sensor sums and TotalBins are cleared.
  w.totals.TotalCounts[125][1] = 40;
  w.totals.TotalStatus[125] = 3;
  w.totals.TotalCounts[9][0] = 128;
  w.totals.TotalCounts[9][128] = 6;
  w.totals.TotalStatus[120] = 2;
  w.totals.TotalLightSensor[1] = 1;
  w.totals.TotalBins = 8;
  w.TotalsReset();
  EXPECT_EQ(w.totals.TotalCounts[125][1], 40);
  EXPECT_EQ(w.totals.TotalStatus[125], 3);
  EXPECT_EQ(w.totals.TotalCounts[9][0], 128);
  EXPECT_EQ(w.totals.TotalCounts[9][128], 0);
  EXPECT_EQ(w.totals.TotalStatus[120], 0);
  EXPECT_EQ(w.totals.TotalLightSensor[1], 0);
  EXPECT_EQ(w.totals.TotalBins, 0);
}

TEST_F(TotalsView, ASumAtTheCapStaysThere) {
  w.rows.MonitorStatus[kMonitor] = 1;
  // 9990 plus 20 already passes 9999, so the cell holds at the cap, and one more count of 1 leaves
  // it there; ST and LS are preset to the cap and stay at it too.
  SaveReading(32, 9990, 4);
  SaveReading(32, 20, 4);
  w.totals.TotalStatus[kMonitor] = 9999;
  w.totals.TotalLightSensor[kMonitor] = 9999;
  SaveReading(32, 1, 4);
  w.ShowTotalsView();
  EXPECT_EQ(Cell(5), "9999");
  EXPECT_EQ(Line(), "R 3  ST 9999  LS 9999");
}

}  // namespace
}  // namespace krv
