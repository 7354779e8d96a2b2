/*
 * Tests the cloned controls that DataPageFixture's window creates: 120 status boxes and labels on
 * page 0, 128 value cells and 16 headers. It checks their placement, the order in which clones are
 * numbered into the window's arrays, and their starting visibility and text. The window arrays are
 * 1-based, and slot 0 holds no control.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/screens/status_colors.h"
#include "app/screens/data_page_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

using MonitorScreen = testing::DataPageFixture;

// Columns are 56 apart and rows 25 apart. Monitor 57 is column (57-1)/10 = 5 and row (57-1)%10 =
// 6, giving 37+5*56 = 317 and 122+6*25 = 272. Each label sits 13 right of and 5 above its box.
TEST_F(MonitorScreen, BoxesAndNumbersStandInTwelveColumnsOfTen) {
  const struct {
    int monitor;
    ui::Rect box;
    ui::Rect label;
  } cases[] = {
      {1, {37, 122, 10, 10}, {50, 117, 36, 20}},     {10, {37, 347, 10, 10}, {50, 342, 36, 20}},
      {11, {93, 122, 10, 10}, {106, 117, 36, 20}},   {57, {317, 272, 10, 10}, {330, 267, 36, 20}},
      {120, {653, 347, 10, 10}, {666, 342, 36, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.monitor);
    EXPECT_EQ(w.monitorScreen.StatusBox[c.monitor]->Bounds(), c.box);
    EXPECT_EQ(w.monitorScreen.StatusLabel[c.monitor]->Bounds(), c.label);
    EXPECT_EQ(w.monitorScreen.StatusLabel[c.monitor]->Text(), std::to_string(c.monitor));
    EXPECT_EQ(w.monitorScreen.StatusBox[c.monitor]->FillColor(), screens::kWhite);
    EXPECT_EQ(w.monitorScreen.StatusBox[c.monitor]->CornerWidth(), 4);
    EXPECT_EQ(w.monitorScreen.StatusLabel[c.monitor]->Page(), 0);
  }
}

// Cells in a group of four are 35 apart and groups start 147 apart (72, 219, 366, 513). Grid rows
// are 31 apart, so row 8 is at 152+7*31 = 369. Headers take the left column at 28 and the right
// one at 665.
TEST_F(MonitorScreen, ValueCellsAndHeadersFillEightGridRows) {
  const struct {
    ui::Label* cell;
    int left;
    int top;
  } cases[] = {
      {w.monitorScreen.ChText[1], 72, 152},        {w.monitorScreen.ChText[4], 177, 152},
      {w.monitorScreen.ChText[5], 219, 152},       {w.monitorScreen.ChText[9], 366, 152},
      {w.monitorScreen.ChText[13], 513, 152},      {w.monitorScreen.ChText[16], 618, 152},
      {w.monitorScreen.ChText[17], 72, 183},       {w.monitorScreen.ChText[128], 618, 369},
      {w.monitorScreen.ChTextHeader[1], 28, 152},  {w.monitorScreen.ChTextHeader[2], 665, 152},
      {w.monitorScreen.ChTextHeader[15], 28, 369}, {w.monitorScreen.ChTextHeader[16], 665, 369},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
    EXPECT_EQ(c.cell->Bounds(), (ui::Rect{c.left, c.top, 35, 20}));
    EXPECT_EQ(c.cell->Alignment(), ui::Align::Center);
  }
}

// Clones reach the window as the next members of their template's array.
TEST_F(MonitorScreen, ClonesAreNumberedInCreationOrder) {
  EXPECT_EQ(&w.Get<ui::RoundRectangle>("StatusBoxT", 10), w.monitorScreen.StatusBox[10]);
  EXPECT_EQ(&w.Get<ui::Label>("StatusLabelT", 120), w.monitorScreen.StatusLabel[120]);
  EXPECT_EQ(&w.Get<ui::Label>("ChTextT", 17), w.monitorScreen.ChText[17]);
  // Headers come after the 128 cells in the template's array, so header 2 is element 130.
  EXPECT_EQ(&w.Get<ui::Label>("ChTextT", 128 + 2), w.monitorScreen.ChTextHeader[2]);
  EXPECT_EQ(w.monitorScreen.StatusBox[0], nullptr);
  EXPECT_EQ(w.monitorScreen.StatusLabel[0], nullptr);
  EXPECT_EQ(w.monitorScreen.ChText[0], nullptr);
  EXPECT_EQ(w.monitorScreen.ChTextHeader[0], nullptr);
}

TEST_F(MonitorScreen, EverythingStartsHiddenAndEmpty) {
  for (int i = 1; i <= 120; ++i) {
    EXPECT_FALSE(w.monitorScreen.StatusBox[i]->Visible()) << i;
    EXPECT_FALSE(w.monitorScreen.StatusLabel[i]->Visible()) << i;
  }
  for (int i = 1; i <= 128; ++i) {
    EXPECT_FALSE(w.monitorScreen.ChText[i]->Visible()) << i;
    EXPECT_EQ(w.monitorScreen.ChText[i]->Text(), "") << i;
  }
  for (int j = 1; j <= 16; ++j) {
    EXPECT_FALSE(w.monitorScreen.ChTextHeader[j]->Visible()) << j;
    EXPECT_EQ(w.monitorScreen.ChTextHeader[j]->Text(), "") << j;
  }
  // The templates themselves, at index 0, stay hidden.
  for (const char* name : {"StatusBoxT", "StatusLabelT", "ChTextT"}) EXPECT_FALSE(w.Ui().Find(name, 0).Visible());
  // Of the five kind labels, only element 4 starts black.
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(w.Get<ui::Label>("ShowDataTypeLabel", k).TextColor(), k == 4 ? screens::kBlack : screens::kGrey) << k;
  }
}

}  // namespace
}  // namespace krv
