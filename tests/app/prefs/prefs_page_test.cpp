/*
 * Drives the preferences page through the control model the way a user would, by pressing at pixel
 * offsets inside named controls after a hit test confirms that the press lands on them. Where a
 * press falls inside a control (upper or lower half, left or right part) decides which value steps
 * and in which direction. Each change is applied to the window's settings at once, and most
 * changes raise schedule.SaveChanges; the settings file receives them only when the reading after
 * the change ends. The fixture opens the window and brings the page up, and Tick advances the fake
 * clock and runs the main timer, so tests can follow held presses, port traffic and readings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/prefs/data_kind_squares.h"
#include "support/bytes.h"
#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

using testing::Hex;
using testing::ToHex;

// MainPanel's page index for the preferences controls; the panel has three pages and starts on
// page 0.
constexpr int kPrefsPage = 1;
constexpr ui::Color kBlack = 0x000000;
constexpr ui::Color kGrey = 0x808080;

// A started window with the preferences page brought up, clicked through the
// control model at the controls' places.
class PrefsPageTest : public ::testing::Test {
 protected:
  // The clock is set before Event_Open so that any log entry the test reads has a known timestamp.
  void SetUp() override {
    f.clock.SetLocal({2024, 3, 5, 10, 17, 5});
    w().Event_Open();
    BringUpPage();
  }
  MainWindow& w() { return *f.window; }
  // A click on "Preferences" (or "Status All"), which the end of the tick applies.
  void BringUpPage() {
    // The click only asks for the page; RefreshDisplay(false) makes the switch that the click
    // requested.
    Click("PrefsLabel", 5, 5);
    w().RefreshDisplay(false);
  }
  void LeavePage() {
    // The same two steps as BringUpPage, with the status label's click moving away from the
    // preferences page.
    Click("MonitorStatusLabel", 5, 5);
    w().RefreshDisplay(false);
  }
  std::string Text(const char* label) { return w().Get<ui::Label>(label).Text(); }
  ui::RoundRectangle& Square(const char* name) { return w().Get<ui::RoundRectangle>(name); }
  // A press at (x, y) of the control, which must be the one hit there.
  void Press(const char* name, int x, int y, int index = ui::kNoIndex) {
    // The offset is measured from the control's top-left corner, and index picks one row of a
    // control array such as PortList.
    const ui::Rect bounds = w().Ui().Find(name, index).Bounds();
    const ui::Control* hit = w().Ui().HitTest(bounds.left + x, bounds.top + y);
    ASSERT_NE(hit, nullptr);
    // Without this check a press meant for one control could reach another one lying over it, and
    // the test would pass for the wrong control.
    ASSERT_EQ(hit->Name(), name) << "the press at " << x << "," << y << " lands elsewhere";
    w().Ui().Press(bounds.left + x, bounds.top + y);
  }
  // The release point does not matter here: the range tests show that a release ends whatever the
  // press started, wherever it happens.
  void Release() { w().Ui().Release(0, 0); }
  void Click(const char* name, int x, int y, int index = ui::kNoIndex) {
    Press(name, x, y, index);
    Release();
  }
  // The hold test counts 11 of these as 33 platform ticks, so each call accounts for three.
  void Tick() {
    f.clock.AdvanceMs(50);
    w().MainTimer_Action();
  }
  std::string Log() { return testing::ReadAll(f.folder.path() / "KRVSystem3Log.txt"); }

  testing::WindowFixture f;
};

// ---- The page and its texts

// Each control of the page that takes clicks gets them over its whole box:
// none lies under another, and each square's caption stands on its row.
TEST_F(PrefsPageTest, EveryClickableControlOfThePageTakesTheClicksOnIt) {
  int clickable = 0;
  for (const auto& control : w().Ui().Controls()) {
    // Only controls on the preferences page that are visible and have a MouseDown handler take
    // clicks; all other controls are skipped.
    if (control->Page() != kPrefsPage || !control->Seen() || !control->MouseDown) continue;
    SCOPED_TRACE(control->Name() + " " + std::to_string(control->Index()));
    const ui::Rect box = control->Bounds();
    // The three points are the top-left pixel, the bottom-right pixel inside the box (width - 1,
    // height - 1) and the centre.
    for (const auto& [x, y] : {std::pair{0, 0}, {box.width - 1, box.height - 1}, {box.width / 2, box.height / 2}}) {
      EXPECT_EQ(w().Ui().HitTest(box.left + x, box.top + y), control.get()) << x << "," << y;
    }
    ++clickable;
  }
  // 5 + 1 + 8 + 10 = 24; the stored-only squares are hidden, so they are not counted.
  EXPECT_EQ(clickable, 5 + 1 + 8 + 10) << "steppers, port heading, port rows, shown squares";
  for (const prefs::KindSquare& square : prefs::kKindSquares) {
    const std::string name = square.name;  // "ImportMovesBox", captioned by "ImportMovesLabel"
    const ui::Rect box = Square(square.name).Bounds();
    // Dropping the three letters of "Box" and adding "Label" gives the caption's name:
    // "ImportMovesBox" becomes "ImportMovesLabel".
    const ui::Rect caption = w().Ui().Find(name.substr(0, name.size() - 3) + "Label").Bounds();
    // The caption extends above and below the square and begins to its right, so it spans the
    // square's row without covering it.
    EXPECT_LT(caption.top, box.top) << square.name;
    EXPECT_GT(caption.top + caption.height, box.top + box.height) << square.name;
    EXPECT_GT(caption.left, box.left + box.width) << square.name;
  }
}

// A settings file read at start-up reaches the labels at the first bringing up
// of the page; until then the design texts stand.
TEST(PrefsPageTexts, FirstBringingUpShowsTheValuesOfTheSettingsFile) {
  testing::WindowFixture f;
  // The file has to exist before Event_Open, because the open handler is the step that reads it.
  ASSERT_EQ(f.files.ReplaceFile(f.folder.path() / "KRVSystem3 Settings.txt",
                                "Update Interval: 900\r\nMonitor Min: 3\r\nMonitor Max: 40\r\n"
                                "Eclosion TapCount: 2\r\nEclosion TapInterval: 120\r\n"
                                "Import Checkboxes: 110000\r\nExport Checkboxes: 000100\r\n"),
            platform::ReplaceResult::Replaced);
  MainWindow& w = *f.window;
  w.Event_Open();
  // Reading the file changes the settings only; the label keeps its design text until the page is
  // first shown.
  EXPECT_EQ(w.Get<ui::Label>("UpdIntText").Text(), "1 minute");
  w.ShowPrefScreen(true);
  EXPECT_EQ(w.Get<ui::Label>("PrefsLabel").TextColor(), kBlack);
  // 900 seconds is shown as whole minutes, "15 minutes".
  EXPECT_EQ(w.Get<ui::Label>("UpdIntText").Text(), "15 minutes");
  EXPECT_EQ(w.Get<ui::Label>("MonRangeText").Text(), "3 to 40");
  EXPECT_EQ(w.Get<ui::Label>("TapCountLabel").Text(), "Tap Count: 2");
  EXPECT_EQ(w.Get<ui::Label>("TapIntLabel").Text(), "Tap Interval: 2 mins");
  EXPECT_EQ(w.Get<ui::Label>("TapNowLabel").Text(), "Tap Now: #1");
  EXPECT_EQ(w.Get<ui::Label>("UplinkDelayLabel").Text(), "Uplink delay: 4.5 sec");
  // Reading the file and showing its values does not mark anything as changed.
  EXPECT_FALSE(w.schedule.SaveChanges);
}

TEST_F(PrefsPageTest, LeavingKeepsTheTextsAndComingBackRewritesThem) {
  w().settings.TapCount = 3;
  Click("TapNowLabel", 80, 2);  // right part, upper half: "Tap Now: #2"
  LeavePage();
  // The page's heading label turns grey when another page is shown.
  EXPECT_EQ(w().Get<ui::Label>("PrefsLabel").TextColor(), kGrey);
  w().settings.MonitorMax = 9;
  w().settings.UpdateInt = 7200;
  // Settings changed while the page is away are not shown: the labels keep what they had when the
  // page was left, including the 1800-second default.
  EXPECT_EQ(Text("MonRangeText"), "1 to 1");
  EXPECT_EQ(Text("UpdIntText"), "30 minutes");
  EXPECT_EQ(w().settings.UpdateInt, 7200) << "leaving the page limits nothing";

  // Bringing the page back rewrites every label from the settings, and ShowUpdateInt limits 7200
  // to 3600 as it does so.
  BringUpPage();
  EXPECT_EQ(w().Get<ui::Label>("PrefsLabel").TextColor(), kBlack);
  EXPECT_EQ(Text("MonRangeText"), "1 to 9");
  EXPECT_EQ(Text("UpdIntText"), "60 minutes");
  EXPECT_EQ(w().settings.UpdateInt, 3600);
  // The Tap Now number lives only in the label's text, so it survives leaving and coming back.
  EXPECT_EQ(Text("TapNowLabel"), "Tap Now: #2");
}

TEST_F(PrefsPageTest, HiddenSquaresNeverShowWhateverTheyHold) {
  w().settings.DataKinds.ch4 = true;
  w().settings.DataKinds.ch12 = true;
  // ch4 and ch12 are turned on in the settings and painted before the page is shown, yet they stay
  // hidden.
  w().ShowDataKinds();
  BringUpPage();
  for (const char* name : {"ExportCh4Box", "ExportCh12Box", "ExportCh4Label", "ExportCh12Label"}) {
    EXPECT_FALSE(w().Ui().Find(name).Seen()) << name;
  }
  EXPECT_TRUE(Square("ExportBeamBox").Seen());
  EXPECT_EQ(Text("UplinkDelayLabel"), "Uplink delay: 0.7 sec") << "they take no part in the estimate";
}

TEST_F(PrefsPageTest, IntervalTextsInSecondsOrWholeMinutes) {
  const struct {
    int64_t updateInt;
    const char* text;
    int64_t kept;
  } cases[] = {{0, "1 second", 1},      {1, "1 second", 1},         {2, "2 seconds", 2},
               {59, "59 seconds", 59},  {60, "1 minute", 60},       {90, "1 minute", 90},
               {150, "2 minutes", 150}, {7200, "60 minutes", 3600}, {-5, "1 second", 1}};
  for (const auto& c : cases) {
    w().settings.UpdateInt = c.updateInt;
    w().ShowUpdateInt();
    EXPECT_EQ(Text("UpdIntText"), c.text) << c.updateInt;
    EXPECT_EQ(w().settings.UpdateInt, c.kept) << c.updateInt;
  }
  const struct {
    int64_t tapInterval;
    const char* text;
  } taps[] = {{1800, "Tap Interval: 30 mins"},
              {60, "Tap Interval: 1 min"},
              {90, "Tap Interval: 1 min"},
              {120, "Tap Interval: 2 mins"},
              {3600, "Tap Interval: 60 mins"}};
  for (const auto& c : taps) {
    w().settings.TapInterval = c.tapInterval;
    w().ShowTapInterval();
    EXPECT_EQ(Text("TapIntLabel"), c.text) << c.tapInterval;
    // Showing the tap interval never changes it; 90 seconds still reads "1 min" because the
    // minutes are rounded down.
    EXPECT_EQ(w().settings.TapInterval, c.tapInterval);
  }
}

// ---- The monitor range

struct RangeCase {
  const char* name;
  // first and last are the monitor range set before the press; x and y give the press point inside
  // MonRangeText.
  int64_t first, last;
  int x, y;
  const char* text;
};

// gtest uses this to name each parameter in failure messages.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RangeQuarters : public PrefsPageTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeQuarters, OnePressStepsOneEndWithinTheOtherAndTheLimits) {
  const RangeCase& c = GetParam();
  w().settings.MonitorMin = c.first;
  w().settings.MonitorMax = c.last;
  Press("MonRangeText", c.x, c.y);
  EXPECT_EQ(Text("MonRangeText"), c.text);
  // A press left of x 50 moves the first end and sets MouseGo to 130; a press from x 50 rightwards
  // moves the last end and sets 131.
  EXPECT_EQ(w().cycle.MouseGo, c.x < 50 ? 130 : 131);
  // Above y 10 is the upper half, which steps up; from y 10 down it steps down.
  EXPECT_EQ(w().cycle.MouseGoUp, c.y < 10);
  // The press steps the value at once, but SaveChanges is raised only by the release.
  EXPECT_FALSE(w().schedule.SaveChanges) << "only the release keeps the range";
  Release();
  EXPECT_EQ(w().cycle.MouseGo, 0);
  EXPECT_TRUE(w().schedule.SaveChanges);
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeQuarters,
                         ::testing::Values(RangeCase{"FirstCannotPassLast", 1, 1, 10, 2, "1 to 1"},
                                           RangeCase{"LastUp", 1, 1, 90, 2, "1 to 2"},
                                           RangeCase{"LastCannotPassFirst", 5, 5, 90, 15, "5 to 5"},
                                           RangeCase{"FirstDown", 5, 5, 10, 15, "4 to 5"},
                                           RangeCase{"FirstStopsAtOne", 1, 9, 10, 15, "1 to 9"},
                                           RangeCase{"LastStopsAt120", 3, 120, 99, 0, "3 to 120"},
                                           RangeCase{"HalfWayAcrossIsTheLast", 5, 5, 50, 9, "5 to 6"},
                                           RangeCase{"HalfWayDownIsDown", 5, 9, 49, 10, "4 to 9"},
                                           RangeCase{"CrossedRangeIsMendedFirst", 9, 4, 90, 2, "9 to 10"},
                                           RangeCase{"OutOfBoundsIsMendedFirst", 0, 500, 10, 15, "1 to 120"}),
                         krv::testing::ParamName());

// Held, the step repeats from more than 34 platform ticks after the press, then
// every time more than 4 have passed, up to the end of the range.
TEST_F(PrefsPageTest, HoldingTheUpperRightQuarterWidensTheRangeTo120) {
  // Right part, upper half: the press itself steps 1 to 2.
  Press("MonRangeText", 75, 5);
  EXPECT_EQ(Text("MonRangeText"), "1 to 2");
  // 33 platform ticks is not more than 34, so the hold has not started repeating.
  for (int tick = 0; tick < 11; ++tick) Tick();  // 33 platform ticks
  EXPECT_EQ(w().settings.MonitorMax, 2);
  // The 12th Tick reaches 36 platform ticks, more than 34, and steps to 3. The 13th is only 3
  // ticks past that step, not more than 4, so it leaves the value at 3.
  Tick();
  Tick();
  EXPECT_EQ(w().settings.MonitorMax, 3);
  // 400 Ticks are far more than the 117 steps left, and the value stops at 120.
  for (int tick = 0; tick < 400; ++tick) Tick();
  EXPECT_EQ(Text("MonRangeText"), "1 to 120");
  EXPECT_FALSE(w().schedule.SaveChanges);
  Release();
  EXPECT_TRUE(w().schedule.SaveChanges);
  Tick();
  // After the release the timer no longer steps the range.
  EXPECT_EQ(w().settings.MonitorMax, 120);
}

// ---- The reading interval

TEST_F(PrefsPageTest, IntervalStepsThroughTheListOfTwentyThreeAndStopsAtItsEnds) {
  const std::vector<std::string> texts = {
      "1 second",   "2 seconds",  "3 seconds",  "4 seconds",  "5 seconds",  "6 seconds",  "10 seconds", "12 seconds",
      "15 seconds", "20 seconds", "30 seconds", "1 minute",   "2 minutes",  "3 minutes",  "4 minutes",  "5 minutes",
      "6 minutes",  "10 minutes", "12 minutes", "15 minutes", "20 minutes", "30 minutes", "60 minutes"};
  // The existing comment gives the upper half; the lower half starts at y 13.
  const int upper = 12;  // the label is 26 high: y 0 to 12 is its upper half
  const int lower = 13;
  w().settings.UpdateInt = 1;
  // At the bottom of the list a lower click changes nothing and raises no save.
  Click("UpdIntText", 50, lower);
  EXPECT_EQ(Text("UpdIntText"), "1 second");
  EXPECT_FALSE(w().schedule.SaveChanges) << "a click that changes nothing keeps nothing";
  std::vector<std::string> shown;
  // Clicks 1 to 22 step from "2 seconds" to "60 minutes"; the 23rd hits the end of the list and
  // shows "60 minutes" again.
  for (int click = 0; click < 23; ++click) {
    Click("UpdIntText", 50, upper);
    shown.push_back(Text("UpdIntText"));
  }
  EXPECT_EQ(shown.back(), "60 minutes");
  shown.pop_back();
  // After the repeated last text is dropped, the 22 texts shown are the list without its first
  // entry.
  EXPECT_EQ(shown, std::vector<std::string>(texts.begin() + 1, texts.end()));
  EXPECT_EQ(w().settings.UpdateInt, 3600);
  EXPECT_TRUE(w().schedule.SaveChanges);
  w().schedule.SaveChanges = false;
  // At the top of the list an upper click changes nothing, so no save is raised.
  Click("UpdIntText", 50, upper);
  EXPECT_FALSE(w().schedule.SaveChanges);
  Click("UpdIntText", 50, lower);
  // One lower click from 3600 gives the entry below it, 1800.
  EXPECT_EQ(w().settings.UpdateInt, 1800);
  EXPECT_TRUE(w().schedule.SaveChanges);
  // Values taken from the list are never logged.
  EXPECT_EQ(Log().find("Update Interval"), std::string::npos);
}

TEST_F(PrefsPageTest, IntervalNotInTheListIsLoggedAndSteppedFromTheLast) {
  w().settings.UpdateInt = 90;
  // 90 is not in the list, so the step starts from the last entry: an upper click stays at 3600.
  Click("UpdIntText", 50, 0);
  EXPECT_EQ(w().settings.UpdateInt, 3600);
  EXPECT_EQ(Text("UpdIntText"), "60 minutes");
  w().settings.UpdateInt = 90;
  Click("UpdIntText", 50, 25);
  // A lower click from 90 steps down from that last entry to 1800.
  EXPECT_EQ(w().settings.UpdateInt, 1800);
  EXPECT_EQ(Text("UpdIntText"), "30 minutes");
  const std::string log = Log();
  const size_t first = log.find("Update Interval\r\n");
  ASSERT_NE(first, std::string::npos);
  // Searching again from first + 1 finds a second entry, one for each of the two clicks.
  EXPECT_NE(log.find("Update Interval\r\n", first + 1), std::string::npos) << "one entry per click";
}

// ---- The tapper

TEST_F(PrefsPageTest, TapCountStepsWithinZeroToTen) {
  const struct {
    int64_t count;
    int y;
    const char* text;
  } cases[] = {{10, 0, "Tap Count: 10"}, {0, 19, "Tap Count: 0"},  {3, 9, "Tap Count: 4"}, {3, 10, "Tap Count: 2"},
               {12, 0, "Tap Count: 10"}, {12, 15, "Tap Count: 9"}, {-4, 0, "Tap Count: 5"}};
  for (const auto& c : cases) {
    w().settings.TapCount = c.count;
    w().schedule.SaveChanges = false;
    Click("TapCountLabel", 30, c.y);
    EXPECT_EQ(Text("TapCountLabel"), c.text) << c.count << " at y " << c.y;
    // Unlike the interval steppers, a tap-count click raises SaveChanges even when the value stays
    // the same (10 at the top).
    EXPECT_TRUE(w().schedule.SaveChanges) << "every click is kept";
  }
}

TEST_F(PrefsPageTest, TapIntervalStepsThroughItsListAndStopsAtItsEnds) {
  const std::vector<std::string> texts = {"1 min",   "2 mins",  "3 mins",  "4 mins",  "5 mins",  "6 mins",
                                          "10 mins", "12 mins", "15 mins", "20 mins", "30 mins", "60 mins"};
  w().settings.TapInterval = 60;
  // A lower click at the bottom of the list (60 seconds) leaves the value unchanged and raises no
  // save.
  Click("TapIntLabel", 30, 15);
  EXPECT_EQ(w().settings.TapInterval, 60);
  EXPECT_FALSE(w().schedule.SaveChanges);
  // Eleven upper clicks walk from "2 mins" to "60 mins", one entry per click.
  for (size_t step = 1; step < texts.size(); ++step) {
    Click("TapIntLabel", 30, 2);
    EXPECT_EQ(Text("TapIntLabel"), "Tap Interval: " + texts[step]);
  }
  EXPECT_EQ(w().settings.TapInterval, 3600);
  EXPECT_TRUE(w().schedule.SaveChanges);
  w().schedule.SaveChanges = false;
  Click("TapIntLabel", 30, 2);
  EXPECT_EQ(w().settings.TapInterval, 3600);
  EXPECT_FALSE(w().schedule.SaveChanges);
  EXPECT_EQ(Log().find("Tap Interval List"), std::string::npos);

  // 90 s can come from the settings file: it is logged and stepped from 60 minutes.
  w().settings.TapInterval = 90;
  Click("TapIntLabel", 30, 2);
  EXPECT_EQ(w().settings.TapInterval, 3600);
  w().settings.TapInterval = 90;
  // y 12 lies in this label's lower half, so the step from the list's last entry goes down to
  // 1800.
  Click("TapIntLabel", 30, 12);
  EXPECT_EQ(w().settings.TapInterval, 1800);
  EXPECT_EQ(Text("TapIntLabel"), "Tap Interval: 30 mins");
  // Unlike in-list values, the 90-second start is logged under "Tap Interval List".
  EXPECT_NE(Log().find("Tap Interval List"), std::string::npos);
}

TEST_F(PrefsPageTest, TapNowRightPartStepsTheMonitorWithin1To120) {
  const struct {
    const char* text;
    int x, y;
    const char* after;
  } cases[] = {{"Tap Now: #7", 51, 0, "Tap Now: #8"},      {"Tap Now: #7", 99, 19, "Tap Now: #6"},
               {"Tap Now: #120", 80, 5, "Tap Now: #120"},  {"Tap Now: #1", 80, 15, "Tap Now: #1"},
               {"Tap Now: #500", 80, 15, "Tap Now: #119"}, {"Tap Now: #12.9", 80, 5, "Tap Now: #13"},
               {"Tap Now", 80, 5, "Tap Now: #2"}};
  for (const auto& c : cases) {
    w().Get<ui::Label>("TapNowLabel").SetText(c.text);
    Click("TapNowLabel", c.x, c.y);
    EXPECT_EQ(Text("TapNowLabel"), c.after) << c.text << " at " << c.x << "," << c.y;
  }
  // The right part only changes the label's number: it never requests a tap or raises a save.
  EXPECT_EQ(w().schedule.TapNow, 0);
  EXPECT_FALSE(w().schedule.SaveChanges);
}

// The left part asks for a tap of the named monitor while taps are on; the
// timer sends it as the next request it serves.
TEST_F(PrefsPageTest, TapNowLeftPartRequestsATapThatGoesOnTheWire) {
  f.port.ports = {"SLAB_USBtoUART"};
  f.port.echo = true;
  // The port named in the settings is the one the timer opens.
  w().settings.CommPort = "ZentravikHOBX";
  w().Get<ui::Label>("TapNowLabel").SetText("Tap Now: #5");
  // x 50 is in the left part, which asks for a tap, but the tap count is still 0.
  Click("TapNowLabel", 50, 5);
  EXPECT_EQ(w().schedule.TapNow, 0) << "no taps while the count is 0";
  // Three upper clicks raise the tap count from 0 to 3, which turns taps on.
  Click("TapCountLabel", 30, 2);
  Click("TapCountLabel", 30, 2);
  Click("TapCountLabel", 30, 2);
  for (int tick = 0; tick < 20; ++tick) Tick();  // the port opens, the start-up broadcast tap goes
  ASSERT_TRUE(w().exchange.SerialPortOpen);
  ASSERT_EQ(w().schedule.TapNow, 0);
  // The bytes written so far are cleared so that only the requested tap's frame is searched for.
  f.port.written.clear();
  w().schedule.SaveChanges = false;

  Click("TapNowLabel", 50, 5);
  // The request takes its monitor number from the label's text and leaves the label and the save
  // flag alone.
  EXPECT_EQ(w().schedule.TapNow, 5);
  EXPECT_EQ(Text("TapNowLabel"), "Tap Now: #5");
  EXPECT_FALSE(w().schedule.SaveChanges);
  // The timer serves the request within 20 ticks and then resets TapNow to 0.
  for (int tick = 0; tick < 20 && w().schedule.TapNow != 0; ++tick) Tick();
  EXPECT_EQ(w().schedule.TapNow, 0);
  EXPECT_NE(ToHex(f.port.written).find("55 05 23 82"), std::string::npos) << ToHex(f.port.written);
}

// ---- The data-kind squares

TEST_F(PrefsPageTest, ASquareClickTogglesItsKindAndRenewsTheEstimate) {
  for (const prefs::KindSquare& square : prefs::kKindSquares) {
    SCOPED_TRACE(square.name);
    const bool shown = !prefs::StoredOnly(square);
    for (const bool on : {true, false}) {
      // The label is emptied first so that the test can see whether the click rewrote the
      // estimate.
      w().Get<ui::Label>("UplinkDelayLabel").SetText("");
      if (shown) {
        Click(square.name, 5, 5);
      } else {
        // Hidden squares cannot be reached through a hit test, so their handler is called
        // directly.
        w().DataKindSquare_MouseDown(Square(square.name), 5, 5);  // no click reaches a hidden square
      }
      // Every kind starts off, so the first click turns it on and the second turns it off again.
      EXPECT_EQ(w().settings.DataKinds.*square.kind, on);
      EXPECT_EQ(Square(square.name).FillColor(), on ? prefs::kSquareOn : prefs::kSquareOff);
      // Only shown squares rewrite the estimate; stored-only kinds leave the label empty.
      EXPECT_EQ(Text("UplinkDelayLabel").empty(), !shown);
      EXPECT_TRUE(w().schedule.SaveChanges);
      w().schedule.SaveChanges = false;
    }
  }
}

struct SquaresCase {
  const char* name;
  // Square names in the order they are clicked; clicking the same name twice turns its kind off
  // again.
  std::vector<const char*> clicks;
  const char* uplink;
  const char* codes;
  const char* frame;  // empty: nothing sent
};

// gtest uses this to name each parameter in failure messages.
void PrintTo(const SquaresCase& c, std::ostream* os) { *os << c.name; }

class SquareChoices : public PrefsPageTest, public ::testing::WithParamInterface<SquaresCase> {};

TEST_P(SquareChoices, ClickedSquaresGiveTheEstimateCommandAndRows) {
  const SquaresCase& c = GetParam();
  f.port.ports = {"SLAB_USBtoUART"};
  // The fake port is opened directly and marked open, so GoMonitorControl can send without any
  // timer ticks.
  ASSERT_TRUE(f.port.Open("SLAB_USBtoUART", {}));
  w().exchange.SerialPortOpen = true;
  for (const char* square : c.clicks) Click(square, 5, 5);
  EXPECT_EQ(Text("UplinkDelayLabel"), c.uplink);
  // GoMonitorControl reports true only when the case expects a frame; an empty frame means that
  // nothing is sent.
  EXPECT_EQ(w().GoMonitorControl(), c.frame[0] != '\0');
  EXPECT_EQ(w().exchange.SaveCommandString, c.codes);
  // Both sides are compared as hex text so that a failure shows readable bytes.
  EXPECT_EQ(ToHex(f.port.written), ToHex(Hex(c.frame)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SquareChoices,
    ::testing::Values(
        SquaresCase{"MovesAlone", {"ImportMovesBox"}, "Uplink delay: 0.7 sec", "MT", "55 7F 40 00 00 01 EA"},
        SquaresCase{"MovesTotalAndBeam",
                    {"ImportMovesBox", "ExportTotalBox", "ExportBeamBox"},
                    "Uplink delay: 2.3 sec",
                    "MT MBOE",
                    "55 7F 40 00 20 00 CB"},
        SquaresCase{"DwellWithOnlyTotalIsAskedForButNotSaved",
                    {"ImportDwellBox", "ExportTotalBox"},
                    "Uplink delay: 1.0 sec",
                    "",
                    "55 7F 40 00 00 40 AB"},
        SquaresCase{"LatencyBeams",
                    {"ImportLatencyBox", "ExportBeamBox"},
                    "Uplink delay: 4.2 sec",
                    "LBOE",
                    "55 7F 40 00 10 00 DB"},
        SquaresCase{"SecondClickTakesItBack",
                    {"ImportMovesBox", "ExportQuadBox", "ImportMovesBox"},
                    "Uplink delay: 0.7 sec",
                    "",
                    ""}),
    krv::testing::ParamName());

// ---- Keeping the changes

// Clicks change the values at once; the settings file gets them all at the end
// of the next reading, which comes on the new interval.
TEST_F(PrefsPageTest, ChangesReachTheSettingsFileAtTheEndOfTheNextReading) {
  f.port.ports = {"SLAB_USBtoUART"};
  f.port.echo = true;
  // The timer's start-up port search needs a few ticks before the port appears as row 0.
  for (int tick = 0; tick < 4; ++tick) Tick();  // the start-up port search lists the port
  ASSERT_EQ(w().Get<ui::Label>("PortList", 0).Text(), "ZentravikHOBX");
  // Choosing row 0 makes the listed port the comm port that gets saved.
  Click("PortList", 5, 5, 0);
  // Right part, upper half: the range goes from 1 to 1 to 1 to 2.
  Click("MonRangeText", 90, 2);
  // 30 minutes is entry 21 of the 23-entry list, and ten steps down reach entry 11, "1 minute",
  // which is 60 seconds.
  for (int click = 0; click < 10; ++click) Click("UpdIntText", 50, 20);  // 30 minutes down to 1 minute
  Click("ImportCountsBox", 5, 5);
  Click("ExportHalfBox", 5, 5);
  Click("TapCountLabel", 30, 2);
  // A lower click steps the tap interval down one entry from its 1800-second start to 1200.
  Click("TapIntLabel", 30, 15);
  ASSERT_EQ(w().settings.UpdateInt, 60);
  const auto file = f.folder.path() / "KRVSystem3 Settings.txt";

  while (w().schedule.ReadingIndex == 0) Tick();
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before the reading ends";
  while (w().schedule.CollectingData) Tick();
  EXPECT_EQ(w().exchange.SaveCommandString, "C12 C34");
  EXPECT_FALSE(w().schedule.SaveChanges);
  const std::string text = testing::ReadAll(file);
  for (const char* line : {"Update Interval: 60\r\n", "Monitor Min: 1\r\n", "Monitor Max: 2\r\n",
                           "Comm Port: ZentravikHOBX\r\n", "Eclosion TapCount: 1\r\n", "Eclosion TapInterval: 1200\r\n",
                           "Import Checkboxes: 010000\r\n", "Export Checkboxes: 010000\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
}

}  // namespace
}  // namespace krv
