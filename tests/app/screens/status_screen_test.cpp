/*
 * Uses the data page fixture to check the monitor status screen. SetBoxColor colours boxes 1 to
 * 120 by status, ignores other indexes and skips rewriting an unchanged colour. ShowStatusScreen
 * shows only the boxes and labels of the monitor range, and hides them all on false while keeping
 * their colours. The three selection labels' colours follow the screen and LiveData.
 */
#include <gtest/gtest.h>

#include "app/screens/status_colors.h"
#include "app/screens/data_page_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

using StatusScreen = testing::DataPageFixture;

TEST_F(StatusScreen, BoxTakesTheColourOfItsStatus) {
  const struct {
    int64_t status;
    ui::Color colour;
  } cases[] = {{1, screens::kGreen}, {3, screens::kGreen},  {4, screens::kGreen}, {24, screens::kYellow},
               {50, screens::kBlack}, {51, screens::kRed}, {0, screens::kWhite}};
  for (const auto& c : cases) {
    // The same box takes each status in turn, so every call must replace the colour set by the
    // call before.
    w.SetBoxColor(7, c.status);
    EXPECT_EQ(w.monitorScreen.StatusBox[7]->FillColor(), c.colour) << "status " << c.status;
  }
}

TEST_F(StatusScreen, OnlyBoxesOneTo120AreColoured) {
  // Indexes 0, 121 and -5 lie outside 1 to 120 and must leave every box at its initial white.
  w.SetBoxColor(0, 1);
  w.SetBoxColor(121, 1);
  w.SetBoxColor(-5, 1);
  for (int i = 1; i <= 120; ++i) EXPECT_EQ(w.monitorScreen.StatusBox[i]->FillColor(), screens::kWhite) << i;
  w.SetBoxColor(120, 24);
  EXPECT_EQ(w.monitorScreen.StatusBox[120]->FillColor(), screens::kYellow);
}

TEST_F(StatusScreen, AnUnchangedColourIsNotWrittenAgain) {
  w.SetBoxColor(3, 50);
  // Version moves on each write, so an equal Version shows the second call wrote nothing.
  const uint64_t written = w.monitorScreen.StatusBox[3]->Version();
  w.SetBoxColor(3, 50);
  EXPECT_EQ(w.monitorScreen.StatusBox[3]->Version(), written);
}

TEST_F(StatusScreen, ShowsTheBoxesOfTheRangeOnly) {
  w.settings.MonitorMin = 10;
  w.settings.MonitorMax = 12;
  w.SetBoxColor(11, 55);
  // With the range 10 to 12, only boxes and labels 10, 11 and 12 show; the colour set before
  // showing is kept.
  w.ShowStatusScreen(true);
  for (int i = 1; i <= 120; ++i) {
    const bool shown = i >= 10 && i <= 12;
    EXPECT_EQ(w.monitorScreen.StatusBox[i]->Visible(), shown) << i;
    EXPECT_EQ(w.monitorScreen.StatusLabel[i]->Visible(), shown) << i;
  }
  EXPECT_EQ(w.monitorScreen.StatusBox[11]->FillColor(), screens::kRed);

  w.ShowStatusScreen(false);
  for (int i = 1; i <= 120; ++i)
    EXPECT_FALSE(w.monitorScreen.StatusBox[i]->Visible() || w.monitorScreen.StatusLabel[i]->Visible()) << i;
  EXPECT_EQ(w.monitorScreen.StatusBox[11]->FillColor(), screens::kRed);  // kept while hidden
}

TEST_F(StatusScreen, SelectionLabelsFollowTheScreenAndTheSource) {
  ui::Label& status = w.Get<ui::Label>("MonitorStatusLabel");
  ui::Label& live = w.Get<ui::Label>("LiveText");
  ui::Label& file = w.Get<ui::Label>("FileText");
  // Hidden, all three labels are grey whatever the source.
  w.ShowStatusScreen(false);
  EXPECT_EQ(status.TextColor(), screens::kGrey);
  EXPECT_EQ(live.TextColor(), screens::kGrey);
  EXPECT_EQ(file.TextColor(), screens::kGrey);

  w.display.LiveData = false;
  // With file data, the status and file labels turn black and the live label stays grey; LiveData
  // true swaps the file and live labels.
  w.ShowStatusScreen(true);
  EXPECT_EQ(status.TextColor(), screens::kBlack);
  EXPECT_EQ(file.TextColor(), screens::kBlack);
  EXPECT_EQ(live.TextColor(), screens::kGrey);

  // Hidden again first, so the next call shows the screen from a hidden state with the new source.
  w.ShowStatusScreen(false);
  w.display.LiveData = true;
  w.ShowStatusScreen(true);
  EXPECT_EQ(live.TextColor(), screens::kBlack);
  EXPECT_EQ(file.TextColor(), screens::kGrey);
}

}  // namespace
}  // namespace krv
