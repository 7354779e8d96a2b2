/*
 * Drives the lights page of a started window the way a user does: pressing and releasing step
 * labels, clicking option squares and running timer-tick epilogues. A press steps a field once at
 * once and leaves a code in cycle.MouseGo. Epilogues at later platform ticks repeat the step while
 * the press is held, and the release clears the code and only then sets schedule.SaveChanges.
 * Other tests cover ShowLightScreen entering and leaving the page, ShowTime rewriting only changed
 * texts, the Ramp and Rapid squares, random kind and sigma, the test-mode temperature labels and
 * GenerateTemp placing a regulation pulse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cycle/timer_tick.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

constexpr int64_t kHour = 3600;
// Grey fills a chosen option square and colours the lights label once the page is left; white
// fills an unchosen square.
constexpr ui::Color kGrey = 0x808080;
constexpr ui::Color kWhite = 0xFFFFFF;

// The window after start-up (08:00 today, every pulse 12 h every day) with the
// lights page chosen by its label and shown at the end of a tick.
class LightsPageTest : public ::testing::Test {
 protected:
  LightsPageTest() {
    f.clock.SetLocal({2024, 3, 5, 10, 17, 5});
    w.Event_Open();
    // The label press selects the page, but the epilogue at the end of a tick is what shows it.
    Click(Label("LightsLabel"), kUpper);
    EpilogueAt(1);
    // Cleared so each test's SaveChanges checks see only its own edits.
    w.schedule.SaveChanges = false;
  }

  // A press in the upper (rows 0..9) or lower (10..19) half of a step label, and its release.
  void Press(const ui::Control& label, int y) { w.Ui().Press(label.Left() + label.Width() / 2, label.Top() + y); }
  void Click(const ui::Control& label, int y) {
    Press(label, y);
    w.Ui().Release(label.Left() + label.Width() / 2, label.Top() + y);
  }
  // One timer tick's epilogue at platform tick `ticks`.
  void EpilogueAt(int64_t ticks) {
    // TicksEntry is the platform tick the epilogue reads when timing held presses.
    w.cycle.TicksEntry = ticks;
    w.TickEpilogue(TimerTick{.u = 60});
  }
  // Collects one pulse row's texts for columns first..last: column 0 is the day offset, 1-3 the
  // start h/m/s, and 4-7 the duration h/m/s and tenths.
  std::vector<std::string> Row(size_t row, int first, int last) {
    std::vector<std::string> texts;
    for (int c = first; c <= last; ++c) texts.push_back(w.lightsPage.Time[c][row]->Text());
    return texts;
  }
  ui::Label& Label(const char* name) { return w.Get<ui::Label>(name); }

  static constexpr int kUpper = 5;
  static constexpr int kLower = 15;
  testing::WindowFixture f;
  MainWindow& w = *f.window;
};

using Texts = std::vector<std::string>;

TEST_F(LightsPageTest, EnteringAndLeavingThePage) {
  struct Case {
    bool show;
    bool testMode;
    ui::Color lightsLabel;
    bool temperatureShown;
  };
  // A shown page colours the lights label black and shows the temperature labels only in test
  // mode; a left page greys the label and hides them.
  for (const Case& c : {Case{true, false, 0x000000, false}, Case{true, true, 0x000000, true},
                        Case{false, true, kGrey, false}, Case{false, false, kGrey, false}}) {
    // A fresh test-mode state, so each case starts switched off.
    w.cycle.TestMode = TestModeState{};
    if (c.testMode) w.cycle.TestMode.SwitchOn();
    w.settings.RandomPer[2] = 1;
    w.settings.RandomSigma = 15;
    w.settings.Duration[2] = 605;
    w.ShowLightScreen(c.show);
    EXPECT_EQ(Label("LightsLabel").TextColor(), c.lightsLabel) << c.show << c.testMode;
    EXPECT_EQ(Label("TempCon").Visible(), c.temperatureShown) << c.show << c.testMode;
    EXPECT_EQ(Label("TempSet").Visible(), c.temperatureShown) << c.show << c.testMode;
    // The sigma text is refreshed in every case, whether the page is shown or left.
    EXPECT_EQ(Label("SigmaText").Text(), "Random Sigma: 15%");
    if (c.show) {
      EXPECT_EQ(w.lightsPage.RanPerLabel[2]->Text(), "Rn");
      // A duration of 605 tenths of a second reads 0 h, 1 min, 0 s and .5.
      EXPECT_EQ(Row(2, 4, 7), (Texts{"00", "01", "00", ".5"}));
    }
  }
}

TEST_F(LightsPageTest, ShowTimeWritesOnlyChangedTexts) {
  EXPECT_EQ(Row(0, 0, 3), (Texts{"+0", "08", "00", "00"}));
  // Version counts writes to a label, so an unchanged version means the text was not rewritten.
  const uint64_t hours = w.lightsPage.Time[1][0]->Version();
  const uint64_t minutes = w.lightsPage.Time[2][0]->Version();
  w.ShowTime(w.settings.OnTime[0] + 30 * 60, 0, 0);
  EXPECT_EQ(Row(0, 0, 3), (Texts{"+0", "08", "30", "00"}));
  EXPECT_EQ(w.lightsPage.Time[1][0]->Version(), hours);
  EXPECT_NE(w.lightsPage.Time[2][0]->Version(), minutes);
}

TEST_F(LightsPageTest, HeldStartHourStepsAtThePressThenRepeatsUntilTheRelease) {
  const int64_t start = w.settings.OnTime[0];
  ui::Label& hours = *w.lightsPage.Time[1][0];
  Press(hours, kUpper);
  EXPECT_EQ(w.settings.OnTime[0], start + kHour);
  // Code 2 marks the held start-hour field, and MouseGoUp records the upper-half press.
  EXPECT_EQ(w.cycle.MouseGo, 2);
  EXPECT_TRUE(w.cycle.MouseGoUp);
  EXPECT_EQ(Row(0, 0, 3), (Texts{"+0", "09", "00", "00"}));
  EXPECT_FALSE(w.schedule.SaveChanges);

  // The first epilogue notes tick 1000. At 1034, 34 ticks on, nothing repeats, while 1035 and 1040
  // each add one more hour, giving +3 h in all.
  EpilogueAt(1000);  // the timer sees the code
  EpilogueAt(1034);
  EXPECT_EQ(w.settings.OnTime[0], start + kHour);
  EpilogueAt(1035);
  EpilogueAt(1040);
  EXPECT_EQ(w.settings.OnTime[0], start + 3 * kHour);

  w.Ui().Release(hours.Left(), hours.Top());
  EXPECT_EQ(w.cycle.MouseGo, 0);
  EXPECT_TRUE(w.schedule.SaveChanges);
  // Once released, later epilogues no longer step.
  EpilogueAt(1100);
  EXPECT_EQ(w.settings.OnTime[0], start + 3 * kHour);
  EXPECT_EQ(Row(0, 0, 3), (Texts{"+0", "11", "00", "00"}));
}

TEST_F(LightsPageTest, PressAtHalfTheHeightStepsDown) {
  w.settings.Duration[4] = 605;
  // Column 7 of pulse 5 holds the duration tenths: a press at y 10 steps 605 down to 604, and y 9
  // steps it back up.
  Click(*w.lightsPage.Time[7][4], 10);
  EXPECT_EQ(w.settings.Duration[4], 604);
  EXPECT_EQ(Row(4, 4, 7), (Texts{"00", "01", "00", ".4"}));
  Click(*w.lightsPage.Time[7][4], 9);
  EXPECT_EQ(w.settings.Duration[4], 605);
}

TEST_F(LightsPageTest, OptionSquaresChooseTheFieldsShown) {
  struct Case {
    const char* square;
    const char* option;
    ui::Color rampFill, rapidFill;
    const char* intensityHeading;
    const char* rampHeading;
    bool rampFields, rapidFields;
  };
  // Clicking a square selects its option, clicking the other square switches, and clicking the
  // selected one clears the option to empty. The sequence runs Ramp, Rapid, none, Ramp, none.
  for (const Case& c : {Case{"RampSelectBox", "Ramp", kGrey, kWhite, "Intensity", "Ramp TIme", true, false},
                        Case{"RapidSelectBox", "Rapid", kWhite, kGrey, "On msec", "Period msec", false, true},
                        Case{"RapidSelectBox", "", kWhite, kWhite, "", "", false, false},
                        Case{"RampSelectBox", "Ramp", kGrey, kWhite, "Intensity", "Ramp TIme", true, false},
                        Case{"RampSelectBox", "", kWhite, kWhite, "", "", false, false}}) {
    w.schedule.SaveChanges = false;
    Click(w.Get<ui::RoundRectangle>(c.square), kUpper);
    EXPECT_EQ(w.settings.RampRapidSelect, c.option) << c.square;
    EXPECT_TRUE(w.schedule.SaveChanges);
    EXPECT_EQ(w.Get<ui::RoundRectangle>("RampSelectBox").FillColor(), c.rampFill) << c.option;
    EXPECT_EQ(w.Get<ui::RoundRectangle>("RapidSelectBox").FillColor(), c.rapidFill) << c.option;
    EXPECT_EQ(Label("IntensityHeadingLabel").Text(), c.intensityHeading);
    EXPECT_EQ(Label("RampHeadingLabel").Text(), c.rampHeading);
    // Ramp shows each pulse's intensity label, time columns 11..14 and colons 11 and 12; colon 13
    // stays hidden under every option.
    for (size_t k : {0u, 7u}) {
      EXPECT_EQ(w.lightsPage.IntensityLabel[k]->Visible(), c.rampFields) << c.option << k;
      for (int col = 11; col <= 14; ++col) {
        EXPECT_EQ(w.lightsPage.Time[col][k]->Visible(), c.rampFields) << c.option << col;
      }
      EXPECT_EQ(w.lightsPage.Colon[11][k]->Visible(), c.rampFields) << c.option;
      EXPECT_EQ(w.lightsPage.Colon[12][k]->Visible(), c.rampFields) << c.option;
      EXPECT_FALSE(w.lightsPage.Colon[13][k]->Visible());
    }
    EXPECT_EQ(w.lightsPage.RapidOnLabel->Visible(), c.rapidFields) << c.option;
    EXPECT_EQ(w.lightsPage.RapidPeriodLabel->Visible(), c.rapidFields) << c.option;
  }
}

TEST_F(LightsPageTest, OptionReadInCapitalsIsShownAndClearedByItsSquare) {
  // The capitalised value still counts as Ramp: the page shows the ramp fields, and the square
  // treats it as chosen and clears it.
  w.settings.RampRapidSelect = "RAMP";
  w.ShowLightScreen(true);
  EXPECT_TRUE(w.lightsPage.IntensityLabel[0]->Visible());
  Click(w.Get<ui::RoundRectangle>("RampSelectBox"), kUpper);
  EXPECT_EQ(w.settings.RampRapidSelect, "");
}

TEST_F(LightsPageTest, HeldIntensityAndRapidFieldsStepByTheirTables) {
  Click(w.Get<ui::RoundRectangle>("RampSelectBox"), kUpper);
  w.schedule.SaveChanges = false;
  // A lower-half press on pulse 1's intensity gives code 141 and one step from 10000 to 9750; a
  // repeat 35 ticks after the epilogue at 2000 gives 9500.
  Press(*w.lightsPage.IntensityLabel[0], kLower);
  EXPECT_EQ(w.cycle.MouseGo, 141);
  EXPECT_EQ(w.lightsPage.IntensityLabel[0]->Text(), "9750");
  EpilogueAt(2000);
  EpilogueAt(2035);
  EXPECT_EQ(w.lightsPage.IntensityLabel[0]->Text(), "9500");
  // The release may land anywhere and still ends the hold.
  w.Ui().Release(0, 0);
  EXPECT_EQ(w.cycle.MouseGo, 0);
  EXPECT_TRUE(w.schedule.SaveChanges);

  Click(w.Get<ui::RoundRectangle>("RapidSelectBox"), kUpper);
  // Two upper clicks raise the rapid period to 2 and one click raises the on time to 1, leaving
  // the hidden intensity at 9500.
  Click(*w.lightsPage.RapidPeriodLabel, kUpper);
  Click(*w.lightsPage.RapidPeriodLabel, kUpper);
  Click(*w.lightsPage.RapidOnLabel, kUpper);
  EXPECT_EQ(w.lightsPage.RapidPeriodLabel->Text(), "2");
  EXPECT_EQ(w.lightsPage.RapidOnLabel->Text(), "1");
  EXPECT_EQ(w.lightsPage.IntensityLabel[0]->Text(), "9500");
}

TEST_F(LightsPageTest, RandomKindCyclesAndSpreadStepsThroughItsList) {
  for (const char* want : {"Rn", "Ru", "  "}) {
    w.schedule.SaveChanges = false;
    // Each lower click moves pulse 6's kind from 0 to 1 to 2 and back to 0, shown as "Rn", "Ru"
    // and two spaces.
    Click(*w.lightsPage.RanPerLabel[5], kLower);
    EXPECT_EQ(w.lightsPage.RanPerLabel[5]->Text(), want);
    EXPECT_TRUE(w.schedule.SaveChanges);
  }
  EXPECT_EQ(w.settings.RandomPer[5], 0);

  w.settings.RandomSigma = 15;  // as a settings file may hold it
  // 15 is not in the sigma list; the lower click steps it to 90 and the upper one to 100.
  Click(Label("SigmaText"), kLower);
  EXPECT_EQ(w.settings.RandomSigma, 90);
  EXPECT_EQ(Label("SigmaText").Text(), "Random Sigma: 90%");
  Click(Label("SigmaText"), kUpper);
  EXPECT_EQ(w.settings.RandomSigma, 100);
  EXPECT_TRUE(w.schedule.SaveChanges);
  const std::string log = testing::ReadAll(f.folder.path() / "KRVSystem3Log.txt");
  // The log must name the sigma list exactly once: the first and last matches coincide, and a
  // match exists.
  EXPECT_EQ(log.find("Sigma List"), log.rfind("Sigma List"));
  EXPECT_NE(log.find("Sigma List"), std::string::npos);
}

TEST_F(LightsPageTest, TemperatureLabelsStepWithoutMarkingTheSettings) {
  w.cycle.TestMode.SwitchOn();
  w.ShowLightScreen(true);
  // Two upper clicks take the monitor label to 2, and one lower click takes the set value to 240.
  Click(Label("TempCon"), kUpper);
  Click(Label("TempCon"), kUpper);
  Click(Label("TempSet"), kLower);
  EXPECT_EQ(Label("TempCon").Text(), "Temp: 2");
  EXPECT_EQ(Label("TempSet").Text(), "240");
  EXPECT_FALSE(w.schedule.SaveChanges);
}

TEST_F(LightsPageTest, RegulationStartsAPulseAtTheBinStartAndShowsIt) {
  // Bin start at 10:20 today.
  w.schedule.LastBinStart = w.lights.TimeofToday + 10 * kHour + 20 * 60;
  // With 250 and monitor 3, pulse 8 starts at the bin start with 500 tenths (50 s), shown as
  // 10:20:00 and 00:00:50.0.
  w.GenerateTemp(250, 3);
  EXPECT_EQ(w.settings.OnTime[7], w.schedule.LastBinStart);
  EXPECT_EQ(w.settings.Duration[7], 500);
  EXPECT_EQ(Row(7, 0, 7), (Texts{"+0", "10", "20", "00", "00", "00", "50", ".0"}));
  // With 0, both regulation pulses 7 and 8 drop to zero duration, and their duration columns read
  // zeros.
  w.GenerateTemp(0, 3);
  EXPECT_EQ(w.settings.Duration[7], 0);
  EXPECT_EQ(Row(7, 4, 7), (Texts{"00", "00", "00", ".0"}));
  EXPECT_EQ(Row(6, 4, 7), (Texts{"00", "00", "00", ".0"}));
}

}  // namespace
}  // namespace krv
