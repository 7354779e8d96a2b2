#include <gtest/gtest.h>

#include <string>

#include "app/screens/status_colors.h"
#include "app/screens/ticked_window.h"
#include "protocol/link/status_codes.h"

namespace krv {
namespace {

using screens::kBlack;
using screens::kGrey;
using screens::StatusColor;

class DisplayRefresh : public ::testing::Test, public testing::TickedWindow {};

TEST_F(DisplayRefresh, FirstTickShowsTheStatusScreenOfTheLatestReading) {
  Start(5, 8);
  const int64_t readingStatus[] = {StatusGood, 24, StatusNoConnection, StatusNoResponse};
  for (int64_t m = 5; m <= 8; ++m) {
    w.rows.MonitorStatus[m] = StatusGood;
    w.rows.MonitorStatus[m + kReadingCopy] = readingStatus[m - 5];
  }
  Tick();

  EXPECT_FALSE(w.display.StartupFlag);
  EXPECT_EQ(Page(), 0);
  for (int64_t m = 1; m <= 120; ++m) {
    const bool inRange = m >= 5 && m <= 8;
    EXPECT_EQ(w.monitorScreen.StatusBox[m]->Visible(), inRange) << "box " << m;
    EXPECT_EQ(w.monitorScreen.StatusLabel[m]->Visible(), inRange) << "label " << m;
  }
  for (int64_t m = 5; m <= 8; ++m) EXPECT_EQ(BoxColor(m), StatusColor(readingStatus[m - 5])) << "box " << m;
  for (const char* black : {"MonitorStatusLabel", "FileText", "SelectLabel"}) EXPECT_EQ(TextColor(black), kBlack) << black;
  for (const char* grey : {"LiveText", "MonitorDataLabel", "PrefsLabel", "LightsLabel", "HelpLabel"}) {
    EXPECT_EQ(TextColor(grey), kGrey) << grey;
  }
  EXPECT_EQ(w.Get<ui::Label>("MonitorDataLabel").Text(), "Monitor 5");
  // The data page's single-monitor controls stay hidden.
  EXPECT_FALSE(w.monitorScreen.ChText[1]->Visible());
  EXPECT_FALSE(w.Get<ui::Line>("LineData1").Visible());
}

TEST_F(DisplayRefresh, OutletsInUseShowTheirBoxesAtStartUpAndAChangeAloneRedrawsNothing) {
  Start(1, 2);
  w.settings.ChannelCheck[1][0] = 1;
  w.settings.ChannelCheck[4][3] = 2;
  for (int64_t outlet = 0; outlet < 6; ++outlet) w.ShowHideLights(outlet);
  Tick();
  for (int64_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(w.lightsPage.LightBox[i]->Visible(), i == 2 || i == 5) << "outlet " << i;
    EXPECT_EQ(w.lightsPage.LightNumber[i]->Visible(), i == 2 || i == 5) << "outlet " << i;
  }

  w.rows.MonitorStatus[1 + kReadingCopy] = StatusGood;
  w.settings.ChannelCheck[1][0] = 0;
  w.ShowHideLights(1);
  Tick();
  EXPECT_EQ(w.lights.LightMask, 1 << 4);
  EXPECT_FALSE(w.lightsPage.LightBox[2]->Visible());
  EXPECT_TRUE(w.lightsPage.LightBox[5]->Visible());
  EXPECT_EQ(BoxColor(1), StatusColor(StatusNone));  // not redrawn
}

// A reading start asks for the status screen of the latest reading; the view
// changes at the end of that tick while MonitorRead keeps the reading's first
// unit.
TEST_F(DisplayRefresh, AReadingStartReturnsTheDataScreenToTheStatusScreen) {
  Start(1, 9);
  w.settings.UpdateInt = 60;
  w.settings.ChannelCheck[0][0] = 1;
  w.ShowHideLights(0);
  Tick();
  w.Get<ui::Label>("MonitorDataLabel").SetText("Monitor 7");
  w.display.MonSingleNext = 7;
  w.display.AllFlagNext = false;
  w.display.LiveDataNext = true;
  Tick();
  ASSERT_FALSE(w.display.AllFlag);
  ASSERT_EQ(w.display.MonSingle, 7);
  while (!w.schedule.CollectingData) Tick();
  EXPECT_TRUE(w.display.AllFlag);
  EXPECT_FALSE(w.display.LiveData);
  EXPECT_EQ(w.schedule.MonitorRead, kLightControllerAddress);  // the reading reads the light controller first
  EXPECT_TRUE(w.monitorScreen.StatusBox[9]->Visible());
  EXPECT_EQ(TextColor("MonitorStatusLabel"), kBlack);
  EXPECT_EQ(TextColor("MonitorDataLabel"), kGrey);
  EXPECT_EQ(w.monitorScreen.StatusLabel[1]->Text(), "1");
}

// The source labels follow a change of source on whatever page is shown.
TEST_F(DisplayRefresh, AReadingStartMarksTheLatestReadingOnThePreferencesPage) {
  Start(1, 2);
  w.settings.UpdateInt = 60;
  Tick();
  w.display.LiveDataNext = true;
  w.display.TabSelectNext = 1;
  Tick();
  ASSERT_EQ(TextColor("FileText"), kGrey);
  while (!w.schedule.CollectingData) Tick();
  EXPECT_EQ(Page(), 1);
  EXPECT_FALSE(w.display.LiveData);
  EXPECT_EQ(TextColor("FileText"), kBlack);
  EXPECT_EQ(TextColor("LiveText"), kGrey);
  EXPECT_FALSE(w.monitorScreen.StatusBox[1]->Visible());
}

// Each request is computed from the current bank; two of them between two
// ticks move it one bank, with one redraw.
TEST_F(DisplayRefresh, TwoBankRequestsBetweenTwoTicksGiveOneRedraw) {
  Start(4, 4);
  w.display.AllFlagNext = false;
  Tick();
  w.rows.MonitorStatus[4 + kReadingCopy] = StatusGood;
  for (int click = 0; click < 2; ++click) w.display.ShowBankNext = w.display.ShowBank + 1;
  Tick();
  EXPECT_EQ(w.display.ShowBank, 1);
  EXPECT_EQ(BoxColor(1), StatusColor(StatusGood));

  w.rows.MonitorStatus[4 + kReadingCopy] = 24;
  Tick();
  EXPECT_EQ(BoxColor(1), StatusColor(StatusGood));  // nothing asked for a redraw
}

TEST_F(DisplayRefresh, ADataKindDifferingOnlyInCaseIsNoChange) {
  Start(2, 2);
  w.settings.DataKinds.counts = true;  // offered, so the data screen keeps it
  w.display.AllFlagNext = false;
  w.display.ShowDataTypeNext = "Counts";
  Tick();
  ASSERT_EQ(w.display.ShowDataType, "Counts");
  w.rows.MonitorStatus[2 + kReadingCopy] = StatusGood;
  w.display.ShowDataTypeNext = "COUNTS";
  Tick();
  EXPECT_EQ(w.display.ShowDataType, "Counts");
  EXPECT_EQ(BoxColor(1), StatusColor(StatusNone));
}

// The totals view is drawn only in test mode, at the next redraw after
// "Totals" is chosen; the choice alone changes nothing on screen.
TEST_F(DisplayRefresh, TotalsViewIsDrawnAtTheNextRedrawInTestModeOnly) {
  Start(3, 3);
  w.display.AllFlagNext = false;
  Tick();
  auto& totals = w.Get<ui::Label>("TotalsLabel");
  auto& menu = w.Get<ui::PopupMenu>("DataSelectMenu");
  w.Ui().Choose(menu, 2);
  ASSERT_EQ(menu.Text(), "Totals");
  w.totals.TotalBins = 12;
  w.totals.TotalStatus[3] = 7;
  w.totals.TotalLightSensor[3] = 2;
  w.display.ShowBankNext = 1;
  Tick();
  EXPECT_EQ(totals.Text(), "");  // outside test mode: the data screen

  w.cycle.TestMode.SwitchOn();
  w.SetBoxColor(1, StatusGood);
  Tick();
  EXPECT_EQ(totals.Text(), "");  // no redraw asked for yet
  w.display.ShowBankNext = 0;
  Tick();
  EXPECT_EQ(totals.Text(), "R 12  ST 7  LS 2");
  EXPECT_EQ(BoxColor(1), StatusColor(StatusNone));
}

}  // namespace
}  // namespace krv
