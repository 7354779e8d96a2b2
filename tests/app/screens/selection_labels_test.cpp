/*
 * Drives the main window through TickedWindow, which ticks it 50 ms at a time and clicks at label
 * coordinates, to check the selection labels. A click only writes the requested ("Next") display
 * fields, and the following timer tick applies them to the page shown, control visibility and
 * label colours. Further tests cover the polling of the first unit after "Current Data" and clicks
 * ignored while a reading is collected. They also cover the monitor label's select-then-step and
 * hold-repeat, the single help window, and ChangeMonSingle bringing a label's number into the
 * monitor range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/screens/status_colors.h"
#include "app/screens/ticked_window.h"
#include "protocol/link/status_codes.h"

namespace krv {
namespace {

using screens::kBlack;
using screens::kGrey;
using screens::StatusColor;
using testing::Selections;
using testing::SelectionsOf;

// The labels whose text colour marks the current selection; HelpLabel selects nothing and is
// checked on its own.
const char* const kSelectionLabels[] = {"LiveText",         "FileText",   "MonitorStatusLabel",
                                        "MonitorDataLabel", "PrefsLabel", "LightsLabel"};

// Each control's Version in control order; equal snapshots before and after a click show that
// nothing on screen was written, since an unchanged write leaves Version alone.
std::vector<uint64_t> Versions(MainWindow& w) {
  std::vector<uint64_t> versions;
  for (const auto& control : w.Ui().Controls()) versions.push_back(control->Version());
  return versions;
}

class SelectionLabels : public ::testing::Test, public testing::TickedWindow {};

// Each selection label must be black exactly when named in `black`, so a label left black by an
// earlier selection fails.
void ExpectBlackExactly(testing::TickedWindow& t, const std::set<std::string>& black) {
  for (const char* label : kSelectionLabels) {
    EXPECT_EQ(t.TextColor(label), black.count(label) ? kBlack : kGrey) << label;
  }
}

// The expected requests right after the click, then the MainPanel page and the black labels after
// the next tick.
struct ClickCase {
  const char* from;  // a label clicked and applied first, or nullptr
  const char* label;
  int64_t tabSelectNext;
  bool allFlagNext;
  bool liveDataNext;
  int page;
  std::set<std::string> black;
};

// A click writes only the requests and changes nothing on screen; the next
// tick applies them: the page shown, the others' controls hidden, the labels
// of what is shown black.
TEST(SelectionLabelClicks, RequestAndTheNextTickApplies) {
  // Prefs and Lights choose pages 1 and 2 and keep AllFlagNext true. LiveText and FileText choose
  // the source on page 0's status screen. MonitorDataLabel clears AllFlagNext for the
  // single-monitor screen, where FileText is black because LiveDataNext is false.
  const ClickCase cases[] = {
      {nullptr, "PrefsLabel", 1, true, false, 1, {"PrefsLabel"}},
      {nullptr, "LightsLabel", 2, true, false, 2, {"LightsLabel"}},
      {nullptr, "LiveText", 0, true, true, 0, {"MonitorStatusLabel", "LiveText"}},
      {nullptr, "FileText", 0, true, false, 0, {"MonitorStatusLabel", "FileText"}},
      {nullptr, "MonitorStatusLabel", 0, true, false, 0, {"MonitorStatusLabel", "FileText"}},
      {nullptr, "MonitorDataLabel", 0, false, false, 0, {"MonitorDataLabel", "FileText"}},
      {"PrefsLabel", "LiveText", 0, true, true, 0, {"MonitorStatusLabel", "LiveText"}},
      {"PrefsLabel", "FileText", 0, true, false, 0, {"MonitorStatusLabel", "FileText"}},
      {"LightsLabel", "MonitorStatusLabel", 0, true, false, 0, {"MonitorStatusLabel", "FileText"}},
      {"LightsLabel", "MonitorDataLabel", 0, false, false, 0, {"MonitorDataLabel", "FileText"}},
      {"MonitorDataLabel", "MonitorStatusLabel", 0, true, false, 0, {"MonitorStatusLabel", "FileText"}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(std::string(c.from ? c.from : "start") + " then " + c.label);
    // A fresh window per case, so no selection carries over from the case before.
    testing::TickedWindow t;
    MainWindow& w = t.w;
    t.Start(3, 6);
    t.Tick();
    if (c.from) {
      t.Click(c.from);
      t.Tick();
    }
    const Selections before = SelectionsOf(w);
    const std::vector<uint64_t> shown = Versions(w);
    t.Click(c.label);
    // Only the three requested fields may differ from the snapshot; current values and MonitorRead
    // must stay as they were.
    Selections requested = before;
    requested.TabSelectNext = c.tabSelectNext;
    requested.AllFlagNext = c.allFlagNext;
    requested.LiveDataNext = c.liveDataNext;
    EXPECT_EQ(SelectionsOf(w), requested);
    // The click changed nothing on screen yet.
    EXPECT_EQ(Versions(w), shown);

    t.Tick();
    EXPECT_EQ(w.display.TabSelect, c.tabSelectNext);
    EXPECT_EQ(w.display.AllFlag, c.allFlagNext);
    EXPECT_EQ(w.display.LiveData, c.liveDataNext);
    EXPECT_EQ(t.Page(), c.page);
    ExpectBlackExactly(t, c.black);
    // On page 0 AllFlag picks the status grid, else the single-monitor grid. Box 4 lies in the
    // range 3 to 6 and shows on the status grid, while box 1, ChText[1] and the "Status" caption
    // belong to the data grid; StatusLabel[1] reads "1" otherwise.
    const bool statusScreen = c.page == 0 && c.allFlagNext;
    const bool dataScreen = c.page == 0 && !c.allFlagNext;
    EXPECT_EQ(w.monitorScreen.StatusBox[4]->Visible(), statusScreen);
    EXPECT_EQ(w.monitorScreen.StatusBox[1]->Visible(), dataScreen);
    EXPECT_EQ(w.monitorScreen.ChText[1]->Visible(), dataScreen);
    EXPECT_EQ(w.monitorScreen.StatusLabel[1]->Text(), dataScreen ? "Status" : "1");
  }
}

TEST_F(SelectionLabels, PreferencesHidesTheStatusScreenWithoutRedrawingIt) {
  Start(3, 6);
  Tick();
  // The status is written to the reading copy only; the box staying at StatusNone's colour after
  // the tick shows it was never repainted while hidden.
  w.rows.MonitorStatus[4 + kReadingCopy] = StatusGood;
  Click("PrefsLabel");
  Tick();
  EXPECT_EQ(BoxColor(4), StatusColor(StatusNone));
  for (int64_t m = 1; m <= 120; ++m) EXPECT_FALSE(w.monitorScreen.StatusLabel[m]->Visible()) << m;
}

// "Current Data" polls the first unit of the view: the light controller when
// an outlet is in use, else the first monitor; the boxes take the live rows.
TEST(SelectionLabelClicks, CurrentDataPollsTheFirstUnitOfTheView) {
  struct Case {
    bool outletInUse;
    int64_t firstUnit;
  };
  // With an outlet in use the view's first unit is the light controller, else monitor 3, the start
  // of the range.
  for (const Case c : {Case{false, 3}, Case{true, kLightControllerAddress}}) {
    SCOPED_TRACE(c.outletInUse ? "outlet in use" : "no outlet");
    testing::TickedWindow t;
    MainWindow& w = t.w;
    t.Start(3, 6);
    if (c.outletInUse) {
      // Ticking channel 5 of outlet 2 and showing the lights marks that outlet as in use.
      w.settings.ChannelCheck[2][5] = 1;
      w.ShowHideLights(2);
    }
    t.Ticks(2);  // the port search is asked for, then run
    ASSERT_TRUE(w.exchange.SerialPortOpen);
    // Monitor 5 gets status 24 and the others StatusGood, so each box can be checked against its
    // own row.
    for (int64_t m = 3; m <= 6; ++m) w.rows.MonitorStatus[m] = m == 5 ? 24 : StatusGood;
    t.Click("LiveText");
    // Clears what was written so far, so only frames sent after the click are compared.
    t.f.port.written.clear();
    // The first tick after the click sets MonitorRead and recolours the boxes from the live rows;
    // the request frame goes out only on the tick after.
    t.Tick();
    EXPECT_EQ(w.schedule.MonitorRead, c.firstUnit);
    for (int64_t m = 3; m <= 6; ++m) EXPECT_EQ(t.BoxColor(m), StatusColor(w.rows.MonitorStatus[m])) << m;
    t.Tick();
    EXPECT_EQ(t.f.port.written, t.LiveRequest(c.firstUnit));
  }
}

// While a reading is collected "Current Data" asks for the latest reading, and
// the monitor label neither selects nor steps.
TEST_F(SelectionLabels, ClicksWhileCollectingChangeNothing) {
  Start(1, 4);
  w.settings.UpdateInt = 60;
  Tick();
  Click("MonitorDataLabel");
  while (!w.schedule.CollectingData) Tick();
  ASSERT_TRUE(w.display.AllFlag);
  const Selections before = SelectionsOf(w);
  // Neither click writes a request or starts a hold (MouseGo stays 0); the next tick still shows
  // the status screen, file data and monitor 1.
  for (const char* label : {"LiveText", "MonitorDataLabel"}) Click(label);
  EXPECT_EQ(SelectionsOf(w), before);
  EXPECT_EQ(w.cycle.MouseGo, 0);
  Tick();
  EXPECT_TRUE(w.display.AllFlag);
  EXPECT_FALSE(w.display.LiveData);
  EXPECT_EQ(w.Get<ui::Label>("MonitorDataLabel").Text(), "Monitor 1");
}

// The first click selects the data screen of the monitor the label names;
// later clicks step it, the upper half of the label up, and a hold repeats
// by 2 within the range.
TEST_F(SelectionLabels, MonitorLabelSelectsThenSteps) {
  Start(2, 120);
  Tick();
  auto& label = w.Get<ui::Label>("MonitorDataLabel");
  // The first click only selects: the label is set to the range's first monitor, 2, and the tick
  // then clears AllFlag.
  Click("MonitorDataLabel", 5);
  EXPECT_EQ(label.Text(), "Monitor 2");
  Tick();
  ASSERT_FALSE(w.display.AllFlag);

  Click("MonitorDataLabel", 9);
  // The label steps on the click, but MonSingle takes the requested 3 only on the next tick.
  EXPECT_EQ(label.Text(), "Monitor 3");  // at once
  EXPECT_EQ(w.display.MonSingle, 2);
  EXPECT_EQ(w.display.MonSingleNext, 3);
  Tick();
  EXPECT_EQ(w.display.MonSingle, 3);
  Click("MonitorDataLabel", 10);
  Tick();
  EXPECT_EQ(w.display.MonSingle, 2);
  // A lower-half click at 2, the range's first, leaves the label at 2.
  Click("MonitorDataLabel", 19);
  EXPECT_EQ(label.Text(), "Monitor 2");  // the range's first

  // Holding the upper half sets MouseGo to 135. Each step then moves by 2, giving 3, 5, 7, 9 and
  // 11 within 20 ticks, and the label stops at 120, the range's last; the release puts MouseGo
  // back to 0.
  Press("MonitorDataLabel", 0);
  EXPECT_EQ(w.cycle.MouseGo, 135);
  std::vector<int64_t> shown;
  for (int i = 0; i < 20; ++i) {
    Tick();
    // Records each new value only, so the step size shows however many ticks each step takes.
    if (shown.empty() || shown.back() != w.display.MonSingle) shown.push_back(w.display.MonSingle);
  }
  EXPECT_EQ(shown, (std::vector<int64_t>{3, 5, 7, 9, 11}));
  for (int i = 0; i < 200; ++i) Tick();
  EXPECT_EQ(label.Text(), "Monitor 120");
  Release("MonitorDataLabel");
  EXPECT_EQ(w.cycle.MouseGo, 0);
}

// A hold lasting into a reading steps the label but requests no monitor until
// the reading has ended.
TEST_F(SelectionLabels, AHeldMonitorLabelRequestsNothingDuringAReading) {
  Start(1, 120);
  w.settings.UpdateInt = 60;
  Tick();
  Click("MonitorDataLabel");
  while (w.cycle.Time2Go > 1) Tick();
  // Time2Go is 1, so the hold starts just before the reading begins.
  Press("MonitorDataLabel", 0);
  while (!w.schedule.CollectingData) Tick();
  const int64_t requested = w.display.MonSingleNext;
  const std::string before = w.Get<ui::Label>("MonitorDataLabel").Text();
  // During the reading the held label keeps stepping, but MonSingleNext keeps the value it had
  // when collection began.
  Ticks(10);
  EXPECT_NE(w.Get<ui::Label>("MonitorDataLabel").Text(), before);
  EXPECT_EQ(w.display.MonSingleNext, requested);
  Release("MonitorDataLabel");
}

// "Help" shows the one help window, the same one at a second click.
TEST_F(SelectionLabels, HelpShowsTheOneHelpWindow) {
  Start(1, 1);
  Tick();
  const Selections before = SelectionsOf(w);
  Click("HelpLabel");
  HelpWindow* help = w.HelpWindowInstance();
  ASSERT_NE(help, nullptr);
  // A second click shows the same window instance again rather than creating another.
  Click("HelpLabel");
  EXPECT_EQ(w.HelpWindowInstance(), help);
  // The memory desktop lists every window shown, so the help window's Ui appearing twice means one
  // show per click.
  auto& desktop = static_cast<ui::MemoryDesktop&>(w.Ui().GetDesktop());
  EXPECT_EQ(std::count(desktop.shown.begin(), desktop.shown.end(), &help->Ui()), 2);
  EXPECT_EQ(SelectionsOf(w), before);
  EXPECT_EQ(TextColor("HelpLabel"), kGrey);
}

TEST(ChangeMonSingle, BringsTheLabelsNumberIntoTheRange) {
  struct Case {
    std::string text;
    bool up;
    int64_t mouseGo;
    std::string expected;
  };
  // 50 is above MonitorMax and becomes 20 in either direction. 4 goes up by 1, or by 2 with
  // MouseGo at 135. 1 down stays at the range's first. A text with no readable number becomes 1,
  // and text after the number is dropped, so "Monitor 19 old" goes up to 20.
  const Case cases[] = {
      {"Monitor 50", true, 0, "Monitor 20"},  {"Monitor 50", false, 0, "Monitor 20"},
      {"Monitor 4", true, 0, "Monitor 5"},    {"Monitor 4", true, 135, "Monitor 6"},
      {"Monitor 1", false, 0, "Monitor 1"},   {"Monitor", true, 0, "Monitor 1"},
      {"Monitor x7", true, 0, "Monitor 1"},   {"Monitor 19 old", true, 0, "Monitor 20"},
  };
  // A bare fixture with no Start or ticks, and the range set by hand.
  testing::WindowFixture f;
  MainWindow& w = *f.window;
  w.settings.MonitorMin = 1;
  w.settings.MonitorMax = 20;
  for (const Case& c : cases) {
    w.Get<ui::Label>("MonitorDataLabel").SetText(c.text);
    w.cycle.MouseGo = c.mouseGo;
    w.ChangeMonSingle(c.up, true);
    EXPECT_EQ(w.Get<ui::Label>("MonitorDataLabel").Text(), c.expected) << c.text;
    // substr(8) drops "Monitor " to get the number, which MonSingleNext must match.
    EXPECT_EQ(w.display.MonSingleNext, std::stoi(c.expected.substr(8))) << c.text;
  }
}

}  // namespace
}  // namespace krv
