/*
 * Tests ShowMonitorData and its row helpers. Together they lay one monitor's values into the data
 * page's grid of 8 rows of 16 cells, with two headers per row. They also set the frame lines'
 * length, the status number, the light-sensor box, the min/max text and the colon. The fixture
 * shows monitor 7 on page 0 from the latest reading. Fill writes a counted row, together with its
 * status and typed flag, into whichever row Row() picks, so LiveData must be set before Fill is
 * called. The helpers read the grid back as joined strings for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/data_page_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

class MonitorData : public testing::DataPageFixture {
 protected:
  static constexpr int64_t kMonitor = 7;

  // Starts on the latest reading rather than live data, so Row() is 7 + kReadingCopy until a test
  // sets LiveData.
  MonitorData() {
    w.display.MonSingle = kMonitor;
    w.display.TabSelect = 0;
    w.display.LiveData = false;
  }

  // Live rows are indexed by monitor number; rows of the latest reading sit kReadingCopy further
  // on.
  int64_t Row() const { return w.display.LiveData ? kMonitor : kMonitor + kReadingCopy; }

  // The monitor's shown row gets `count` values `base` + i in `array`.
  template <class Array>
  void Fill(Array& array, int64_t count, int64_t base, int64_t status = 1, bool typed = true) {
    auto& row = array[static_cast<size_t>(Row())];
    // Element 0 holds the count and values start at index 1: count 32 with base 100 gives
    // 101..132.
    row[0] = count;
    for (int64_t i = 1; i <= count; ++i) row[static_cast<size_t>(i)] = base + i;
    w.rows.MonitorStatus[static_cast<size_t>(Row())] = status;
    // With typed false the reply is treated as plain, which the first test shows always displays
    // counts.
    w.rows.EnhancedDataRcvdFlag[static_cast<size_t>(Row())] = typed;
  }

  // The 16 cell texts of grid row r, joined by blanks.
  std::string GridRow(int r) {
    std::string text;
    // Cell index is (r-1)*16+c, so row 2, column 1 is cell 17.
    for (int c = 1; c <= 16; ++c) text += (c > 1 ? " " : "") + w.monitorScreen.ChText[(r - 1) * 16 + c]->Text();
    return text;
  }
  // Row r owns headers 2r-1 on the left and 2r on the right.
  std::string Headers(int r) { return w.monitorScreen.ChTextHeader[2 * r - 1]->Text() + "|" + w.monitorScreen.ChTextHeader[2 * r]->Text(); }
  // Sixteen empty cell texts joined by blanks give exactly 15 spaces.
  bool EmptyRow(int r) { return GridRow(r) == std::string(15, ' ') && Headers(r) == "|"; }
  // The bottom end follows how much of the grid is used: 149 with nothing shown, 210 for two rows,
  // 332 for the five-row joint view, 394 for eight rows.
  int LineEnd() { return w.Get<ui::Line>("LineData2").Y2(); }
  bool ArrowsShown() {
    return w.Get<ui::PopupArrow>("PopupArrowLR", 0).Visible() && w.Get<ui::PopupArrow>("PopupArrowLR", 1).Visible();
  }
  bool ArrowsHidden() {
    return !w.Get<ui::PopupArrow>("PopupArrowLR", 0).Visible() && !w.Get<ui::PopupArrow>("PopupArrowLR", 1).Visible();
  }
  std::string Dashes() { return "- - - - - - - - - - - - - - - -"; }
};

TEST_F(MonitorData, APlainReplyShowsCountsWhateverKindIsChosen) {
  Fill(w.rows.DataCounts, 32, 100, 1, false);
  Fill(w.rows.DataDwell, 128, 500, 1, false);
  // Dwell is chosen, but the plain reply still shows the 32 counts in two rows.
  w.display.ShowDataType = "Dwell";
  w.ShowMonitorData(1);
  EXPECT_EQ(GridRow(1), "101 102 103 104 105 106 107 108 109 110 111 112 113 114 115 116");
  EXPECT_EQ(GridRow(2), "117 118 119 120 121 122 123 124 125 126 127 128 129 130 131 132");
  EXPECT_EQ(Headers(1), "01|16");
  EXPECT_EQ(Headers(2), "17|32");
  for (int r = 3; r <= 8; ++r) EXPECT_TRUE(EmptyRow(r)) << r;
  for (const char* line : {"LineDataLeft", "LineDataRight", "LineData1", "LineData2", "LineData3"}) {
    EXPECT_EQ(w.Get<ui::Line>(line).Y2(), 210) << line;
    EXPECT_EQ(w.Get<ui::Line>(line).Y1(), 149) << line;
  }
  EXPECT_TRUE(ArrowsHidden());
  EXPECT_EQ(w.Get<ui::Label>("StatusText").Text(), "1");
}

TEST_F(MonitorData, ATypedReplyShowsTheArrayOfTheChosenKind) {
  Fill(w.rows.DataMoves, 128, 1000);
  Fill(w.rows.DataCounts, 32, 2000);
  Fill(w.rows.DataDwell, 128, 3000);
  Fill(w.rows.DataLatency, 512, 4000);
  Fill(w.rows.DataRest, 32, 5000);
  // Positions are filled separately, with all values 9 and a count of 32.
  std::array<int64_t, 33>& positions = w.rows.DataPosition[static_cast<size_t>(Row())];
  positions.fill(9);
  positions[0] = 32;
  const struct {
    const char* kind;
    const char* firstRow;
    const char* lastHeaders;
    int lineEnd;
  } cases[] = {
      {"Moves", "1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011 1012 1013 1014 1015 1016", "29|32", 394},
      {"Counts", "2001 2002 2003 2004 2005 2006 2007 2008 2009 2010 2011 2012 2013 2014 2015 2016", "|", 210},
      {"", "2001 2002 2003 2004 2005 2006 2007 2008 2009 2010 2011 2012 2013 2014 2015 2016", "|", 210},
      {"dwell", "3001 3002 3003 3004 3005 3006 3007 3008 3009 3010 3011 3012 3013 3014 3015 3016", "29|32", 394},
      {"Latency", "4001 4002 4003 4004 4005 4006 4007 4008 4009 4010 4011 4012 4013 4014 4015 4016", "08|08", 394},
      {"Rest", "5001 5002 5003 5004 5005 5006 5007 5008 5009 5010 5011 5012 5013 5014 5015 5016", "|", 210},
      {"Position", "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9", "|", 210},
      {"Nothing", "               ", "|", 149},
  };
  // An empty kind falls back to counts, "dwell" in lower case still matches Dwell, and "Nothing"
  // leaves the grid empty. The 128-value kinds number their headers in fours, so row 8 reads
  // 29|32. Latency's 512 values show bank 0, where row 8 reads 08|08.
  for (const auto& c : cases) {
    w.display.ShowDataType = c.kind;
    w.ShowMonitorData(1);
    EXPECT_EQ(GridRow(1), c.firstRow) << c.kind;
    EXPECT_EQ(Headers(8), c.lastHeaders) << c.kind;
    EXPECT_EQ(LineEnd(), c.lineEnd) << c.kind;
  }
}

TEST_F(MonitorData, A512ValueRowShowsTheBankChosenWithTheArrows) {
  Fill(w.rows.DataCounts, 512, 0);
  w.display.ShowDataType = "Counts";
  w.display.ShowBank = 2;
  // Bank 2 starts at value 2*128+1 = 257 and ends at 384, and row r is headed 16+r, that is
  // bank*8+r.
  w.ShowMonitorData(1);
  EXPECT_EQ(w.monitorScreen.ChText[1]->Text(), "257");
  EXPECT_EQ(w.monitorScreen.ChText[128]->Text(), "384");
  for (int r = 1; r <= 8; ++r) {
    const std::string tube = std::to_string(16 + r);
    EXPECT_EQ(Headers(r), tube + "|" + tube) << r;
  }
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(LineEnd(), 394);

  ui::PopupArrow& back = w.Get<ui::PopupArrow>("PopupArrowLR", 0);
  ui::PopupArrow& forward = w.Get<ui::PopupArrow>("PopupArrowLR", 1);
  const struct {
    int64_t bank;
    ui::PopupArrow* arrow;
    int64_t next;
  } steps[] = {{2, &forward, 3}, {3, &forward, 3}, {0, &back, 0}, {1, &back, 0}};
  for (const auto& s : steps) {
    w.display.ShowBank = s.bank;
    EXPECT_FALSE(s.arrow->MouseDown(*s.arrow, 1, 1));
    EXPECT_EQ(w.display.ShowBankNext, s.next) << s.bank;
  }
  // Two clicks between refreshes count from the bank shown.
  w.display.ShowBank = 0;
  forward.MouseDown(forward, 1, 1);
  forward.MouseDown(forward, 1, 1);
  EXPECT_EQ(w.display.ShowBankNext, 1);
}

TEST_F(MonitorData, JointRestAndPositionViewTagsItsTwoSections) {
  Fill(w.rows.DataRest, 32, 0);
  Fill(w.rows.DataPosition, 32, -16);  // -15..16, shown limited to 1..15
  w.display.ShowDataType = "Rest / Position";
  w.ShowMonitorData(1);
  // Sections are tagged R and P, with row 3 left empty between them. Positions -15..0 show as 1
  // and 16 shows as 15.
  EXPECT_EQ(Headers(1), "R  01|16  R");
  EXPECT_EQ(Headers(2), "R  17|32  R");
  EXPECT_TRUE(EmptyRow(3));
  EXPECT_EQ(Headers(4), "P  01|16  P");
  EXPECT_EQ(Headers(5), "P  17|32  P");
  EXPECT_EQ(GridRow(4), "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
  EXPECT_EQ(GridRow(5), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 15");
  for (int r = 6; r <= 8; ++r) EXPECT_TRUE(EmptyRow(r)) << r;
  EXPECT_EQ(LineEnd(), 332);
}

TEST_F(MonitorData, StatusNumberAndLightSensorBox) {
  ui::RoundRectangle& box = w.Get<ui::RoundRectangle>("MonitorLightBox");
  ui::Label& caption = w.Get<ui::Label>("MonitorLightLabel");
  const struct {
    int64_t status;
    int64_t page;
    const char* shown;
    bool light;
    ui::Color fill;
  } cases[] = {{4, 0, "1", true, 0xFF7D00}, {3, 0, "1", true, 0x0000FF}, {1, 0, "1", false, 0},
               {50, 0, "50", false, 0},     {4, 1, "1", false, 0}};
  for (const auto& c : cases) {
    Fill(w.rows.DataCounts, 32, 0, c.status, false);
    w.display.TabSelect = c.page;
    // The same status goes into the row and into the call. Statuses 4 and 3 show the box with
    // their own fills, and any status shown here except 50 prints "1". Page 1 hides the box even
    // for status 4.
    w.ShowMonitorData(c.status);
    EXPECT_EQ(w.Get<ui::Label>("StatusText").Text(), c.shown) << c.status;
    EXPECT_EQ(box.Visible(), c.light) << c.status;
    EXPECT_EQ(caption.Visible(), c.light) << c.status;
    if (c.light) {
      EXPECT_EQ(box.FillColor(), c.fill) << c.status;
    }
  }
}

TEST_F(MonitorData, AFailedReadingShowsTwoRowsOfDashes) {
  Fill(w.rows.DataMoves, 128, 0, 51);
  w.display.ShowDataType = "Moves";
  w.Get<ui::Label>("ChanMinMax").SetVisible(true);
  // Status 51 replaces the 128 moves with two rows of dashes in the 32-value layout, empties the
  // min/max text and ends the lines at 210.
  w.ShowMonitorData(51);
  EXPECT_EQ(w.Get<ui::Label>("StatusText").Text(), "51");
  EXPECT_EQ(GridRow(1), Dashes());
  EXPECT_EQ(GridRow(2), Dashes());
  EXPECT_EQ(Headers(2), "17|32");
  for (int r = 3; r <= 8; ++r) EXPECT_TRUE(EmptyRow(r)) << r;
  EXPECT_EQ(w.Get<ui::Label>("ChanMinMax").Text(), "");
  EXPECT_EQ(LineEnd(), 210);
}

TEST_F(MonitorData, MinMaxIsWrittenOnlyWhileItsLabelShows) {
  Fill(w.rows.DataCounts, 32, 10, 1, false);
  ui::Label& minMax = w.Get<ui::Label>("ChanMinMax");
  w.ShowMonitorData(1);
  // While hidden the label keeps its design text; once shown, values 11..42 give "42 / 11".
  EXPECT_EQ(minMax.Text(), "Min/Max");
  minMax.SetVisible(true);
  w.ShowMonitorData(1);
  EXPECT_EQ(minMax.Text(), "42 / 11");
}

TEST_F(MonitorData, TheColonBlinksInTheLiveViewOnly) {
  ui::Label& colon = w.Get<ui::Label>("StatusColon");
  w.display.LiveData = true;
  w.ShowMonitorData(1);
  // In the live view the text alternates between ":" and empty, so the two redraws joined give
  // ":".
  const std::string first = colon.Text();
  w.ShowMonitorData(1);
  EXPECT_NE(colon.Text(), first);
  EXPECT_EQ(first + colon.Text(), ":");
  w.display.LiveData = false;
  for (int redraw = 0; redraw < 2; ++redraw) {
    w.ShowMonitorData(1);
    EXPECT_EQ(colon.Text(), ":");
  }
}

TEST_F(MonitorData, ABlankRowOutsideTheGridEmptiesNothing) {
  Fill(w.rows.DataCounts, 512, 0);
  w.display.ShowDataType = "Counts";
  w.ShowMonitorData(1);
  ASSERT_TRUE(ArrowsShown());
  // Rows 9 and 0 return their own number. Row 0 hides the bank arrows but leaves the cells, and
  // row 8 empties cell 128 and returns 9.
  EXPECT_EQ(w.ShowMonitorRowBlank(9), 9);
  EXPECT_EQ(w.ShowMonitorRowBlank(0), 0);
  EXPECT_TRUE(ArrowsHidden());
  EXPECT_EQ(w.monitorScreen.ChText[128]->Text(), "128");
  EXPECT_EQ(w.ShowMonitorRowBlank(8), 9);
  EXPECT_EQ(w.monitorScreen.ChText[128]->Text(), "");
}

// A section asked for below the grid's end is cut at grid row 8.
TEST_F(MonitorData, ASectionPastTheLastGridRowIsCut) {
  Fill(w.rows.DataDwell, 128, 0);
  // The return value is the start row plus the eight rows that 128 values need: 8 gives 16 and 12
  // gives 20. Only rows up to 8 are written, so row 8 is left as it was.
  EXPECT_EQ(w.ShowMonitorRow(Row(), "D", "", 8), 16);
  EXPECT_EQ(GridRow(8), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
  EXPECT_EQ(Headers(8), "01|04");
  EXPECT_EQ(w.ShowMonitorRow(Row(), "D", "", 12), 20);
  EXPECT_EQ(GridRow(8), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
}

}  // namespace
}  // namespace krv
