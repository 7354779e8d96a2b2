/*
 * Exercises TickEpilogue, the closing step of a timer tick, by setting the tick's start count and
 * the current seconds by hand and calling it with U = 60. The tests cover how long the error
 * banner keeps a text before the next one replaces it, and the timeout of a pending quit
 * confirmation. They also cover the dropping and single logging of an unknown held code, and the
 * countdown to the next reading shown in the Time2Go labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "app/cycle/timer_tick.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

class EpilogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.clock.SetLocal({2024, 3, 5, 10, 17, 5});
    w().Event_Open();
  }
  MainWindow& w() { return *f.window; }
  // The end of a tick that began at platform tick count `ticks`.
  void EndTickAt(int64_t ticks) {
    // The epilogue measures its timeouts against TicksEntry, so each call stands for a tick that
    // began at that platform tick count.
    w().cycle.TicksEntry = ticks;
    // SecondsNow is read from the fixture clock, which stays at the time set in SetUp unless a
    // test sets another.
    w().cycle.SecondsNow = w().GetTime();
    TimerTick tick;
    tick.u = 60;
    w().TickEpilogue(tick);
  }
  std::string Log() { return testing::ReadAll(f.folder.path() / "KRVSystem3Log.txt"); }

  testing::WindowFixture f;
};

TEST_F(EpilogueTest, BannerTextStandsMoreThan75TicksBeforeTheNextReplacesIt) {
  w().cycle.ErrorTextNext = "Port Search";
  EndTickAt(1000);
  EXPECT_EQ(w().Get<ui::Label>("ErrorBanner").Text(), "Port Search") << "an empty banner takes a text at once";
  w().cycle.ErrorTextNext = "Late reading";
  // From 1020 to 1075, at most 75 ticks after the text was shown at 1000, the old text stays. At
  // 1076, 76 ticks on, the waiting text replaces it.
  for (int64_t t = 1020; t <= 1075; t += 3) {
    EndTickAt(t);
    EXPECT_EQ(w().Get<ui::Label>("ErrorBanner").Text(), "Port Search") << "at " << t;
  }
  EndTickAt(1076);
  EXPECT_EQ(w().Get<ui::Label>("ErrorBanner").Text(), "Late reading");
  // An empty text clears the banner only once the shown one has stood its time.
  w().cycle.ErrorTextNext = "";
  // 1150 is 74 ticks after the text shown at 1076, so the banner holds. 1152 is 76 ticks after it,
  // so the empty text clears the banner.
  EndTickAt(1150);
  EXPECT_EQ(w().Get<ui::Label>("ErrorBanner").Text(), "Late reading");
  EndTickAt(1152);
  EXPECT_EQ(w().Get<ui::Label>("ErrorBanner").Text(), "");
}

TEST_F(EpilogueTest, BannerIgnoresAChangeOfLetterCaseOnly) {
  w().cycle.ErrorTextNext = "Port Search";
  EndTickAt(1000);
  w().cycle.ErrorTextNext = "PORT SEARCH";
  // Even 1000 ticks later, the upper-case text counts as the same one, so the label keeps its
  // first spelling.
  EndTickAt(2000);
  EXPECT_EQ(w().Get<ui::Label>("ErrorBanner").Text(), "Port Search");
}

TEST_F(EpilogueTest, QuitConfirmationTimesOutAfter300Ticks) {
  w().Get<ui::Label>("QuitText").SetText("Cancel");
  w().Get<ui::Label>("QuitText").SetTextColor(0x808080);
  w().Get<ui::Label>("QuitAgainText").SetVisible(true);
  // QuitTimer holds the tick at which the confirmation was asked. At 1300, 300 ticks on, the
  // confirmation still stands; at 1301 it lapses, the label returns to Quit in black, the second
  // prompt hides and QuitTimer becomes 0.
  w().cycle.QuitTimer = 1000;
  EndTickAt(1300);
  EXPECT_EQ(w().cycle.QuitTimer, 1000);
  EXPECT_EQ(w().Get<ui::Label>("QuitText").Text(), "Cancel");
  EndTickAt(1301);
  EXPECT_EQ(w().cycle.QuitTimer, 0);
  EXPECT_EQ(w().Get<ui::Label>("QuitText").Text(), "Quit");
  EXPECT_EQ(w().Get<ui::Label>("QuitText").TextColor(), 0x000000u);
  EXPECT_FALSE(w().Get<ui::Label>("QuitAgainText").Visible());
}

TEST_F(EpilogueTest, UnknownHeldCodeIsLoggedOnceAtItsFirstRepeatAndDropped) {
  // MouseGo 125 is a held code with no known step.
  w().cycle.MouseGo = 125;
  // Up to 533 the code stays, and at 536 it is dropped. A further tick at 600 shows the fault was
  // logged only once.
  for (int64_t t = 500; t <= 533; t += 3) EndTickAt(t);
  EXPECT_EQ(w().cycle.MouseGo, 125) << "no repeat within 34 ticks of the first sight";
  EndTickAt(536);
  EXPECT_EQ(w().cycle.MouseGo, 0);
  EndTickAt(600);
  const std::string log = Log();
  const size_t first = log.find("MouseGo State Fault");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("MouseGo State Fault", first + 1), std::string::npos);
}

TEST_F(EpilogueTest, CountdownShowsTheTimeToTheNextReading) {
  // ExactHold 0 lets the countdown be computed from the clock. The same 40 appears in the number
  // label and in the test-mode text.
  f.clock.SetLocal({2024, 3, 5, 10, 17, 20});  // 40 s to go with U = 60
  w().cycle.ExactHold = 0;
  EndTickAt(100);
  EXPECT_EQ(w().cycle.Time2Go, 40);
  EXPECT_EQ(w().Get<ui::Label>("Time2GoLabel").Text(), "Next Reading in:");
  EXPECT_EQ(w().Get<ui::Label>("Time2GoNumber").Text(), "40");
  EXPECT_EQ(w().Get<ui::Label>("Time2GoUnit").Text(), "seconds");
  EXPECT_EQ(w().Get<ui::Label>("Time2GoTestText").Text(), "40");
}

TEST_F(EpilogueTest, CountdownDuringAReadingShowsReadingAndLeavesOneSecond) {
  // CollectingData alone switches the label to the reading text, whatever the clock says.
  w().schedule.CollectingData = true;
  EndTickAt(100);
  EXPECT_EQ(w().Get<ui::Label>("Time2GoLabel").Text(), "Reading Data ...");
  EXPECT_EQ(w().Get<ui::Label>("Time2GoNumber").Text(), "");
  EXPECT_EQ(w().Get<ui::Label>("Time2GoUnit").Text(), "");
  EXPECT_EQ(w().cycle.Time2Go, 1);
  EXPECT_EQ(w().cycle.ExactHold, -1);
}

}  // namespace
}  // namespace krv
