/*
 * Tests the click handlers on the window frame: the two-step quit with its cancel and timeout, the
 * version text and the diagnostics it toggles, the channel menu, the trace label and the tick
 * maximum. Each test builds a fresh window through WindowFixture and clicks controls through the
 * window's own press and release. It then reads label text, colour and visibility and the cycle
 * fields back. The quit tests set cycle.TicksEntry before clicking because the handler copies it
 * into QuitTimer.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/screens/status_colors.h"
#include "app/screens/version_text.h"
#include "app/cycle/timer_tick.h"
#include "app/version.h"
#include "support/window_fixture.h"
#include "ui/desktop.h"
#include "ui/controls.h"

namespace krv {
namespace {

// Clicks reach the handlers through the window, at window coordinates.
struct FrameControls : ::testing::Test {
  // Presses and releases two pixels inside the control's top-left corner, so the point falls
  // within its bounds; a hidden control there takes no click.
  void Click(const char* name) {
    const ui::Rect at = w.Ui().Find(name).Bounds();
    w.Ui().Press(at.left + 2, at.top + 2);
    w.Ui().Release(at.left + 2, at.top + 2);
  }
  ui::Label& Label(const char* name) { return w.Get<ui::Label>(name); }

  // f must stay declared before w, because members are initialised in declaration order and w is
  // bound to the window that f owns.
  testing::WindowFixture f;
  MainWindow& w = *f.window;
};

TEST_F(FrameControls, QuitAsksForConfirmationAndCancelReturns) {
  // The first click copies TicksEntry into QuitTimer (1234 here); Cancel puts it back to 0.
  w.cycle.TicksEntry = 1234;
  Click("QuitText");
  EXPECT_EQ(Label("QuitText").Text(), "Cancel");
  EXPECT_EQ(Label("QuitText").TextColor(), screens::kGrey);
  EXPECT_TRUE(Label("QuitAgainText").Visible());
  EXPECT_EQ(w.cycle.QuitTimer, 1234);

  Click("QuitText");
  EXPECT_EQ(Label("QuitText").Text(), "Quit");
  EXPECT_EQ(Label("QuitText").TextColor(), screens::kBlack);
  EXPECT_FALSE(Label("QuitAgainText").Visible());
  EXPECT_EQ(w.cycle.QuitTimer, 0);
}

TEST_F(FrameControls, SecondQuitAsksTheApplicationToEndWithCodeZero) {
  // quitCode stays empty until a quit is asked for, so the test can check both the absence and the
  // code.
  ui::MemoryDesktop desktop;
  w.Ui().SetDesktop(desktop);
  Click("QuitAgainText");  // hidden: the click reaches nothing
  EXPECT_FALSE(desktop.quitCode.has_value());
  Click("QuitText");
  Click("QuitAgainText");
  EXPECT_EQ(desktop.quitCode, 0);
}

// The pending confirmation ends by itself at the end of the first timer tick
// that comes more than 300 platform ticks after the first click.
TEST_F(FrameControls, UnansweredQuitTimesOutAtTheEndOfATick) {
  w.cycle.TicksEntry = 1000;
  Click("QuitText");
  const TimerTick tick;
  // Worked numbers: the click was at 1000, so at 1300 the gap is exactly 300, not more, and the
  // confirmation stays; at 1301 the gap is 301 and it ends.
  w.cycle.TicksEntry = 1300;
  w.TickEpilogue(tick);
  EXPECT_EQ(Label("QuitText").Text(), "Cancel");
  EXPECT_TRUE(Label("QuitAgainText").Visible());

  w.cycle.TicksEntry = 1301;
  w.TickEpilogue(tick);
  EXPECT_EQ(Label("QuitText").Text(), "Quit");
  EXPECT_EQ(Label("QuitText").TextColor(), screens::kBlack);
  EXPECT_FALSE(Label("QuitAgainText").Visible());
  EXPECT_EQ(w.cycle.QuitTimer, 0);
}

TEST_F(FrameControls, VersionTextComesFromTheBuild) {
  // Both the version text and the channel menu are checked only after OpenControls has run.
  w.Ui().OpenControls();
  EXPECT_EQ(Label("VersionText").Text(), screens::VersionText(kVersionMajor, kVersionMinor, kVersionPatch));
}

TEST_F(FrameControls, ChannelMenuOffersThirtyTwoChannels) {
  w.Ui().OpenControls();
  const ui::PopupMenu& menu = w.Get<ui::PopupMenu>("ChannelSelectMenu");
  // Rows are plain decimal text without padding, so row index 9 reads "10".
  ASSERT_EQ(menu.Rows().size(), 32u);
  EXPECT_EQ(menu.Rows().front(), "1");
  EXPECT_EQ(menu.Rows()[9], "10");
  EXPECT_EQ(menu.Rows().back(), "32");
  EXPECT_EQ(menu.Text(), "1");
}

TEST_F(FrameControls, VersionClicksToggleTheDiagnosticsInTestModeOnly) {
  const char* diagnostics[] = {"DelTicksText", "MaxTicksText", "TimerCntText", "Time2GoTestText"};
  auto shown = [&](bool expected) {
    for (const char* name : diagnostics) EXPECT_EQ(Label(name).Visible(), expected) << name;
  };
  // Outside test mode the click leaves all four diagnostics hidden.
  Click("VersionText");
  shown(false);
  w.cycle.TestMode.SwitchOn();
  Click("VersionText");
  shown(true);
  Click("VersionText");
  shown(false);
}

TEST_F(FrameControls, TraceLabelStartsTheTraceAfresh) {
  // Made visible first, since a hidden label takes no click.
  Label("Time2GoTestText").SetVisible(true);
  Click("Time2GoTestText");
  // Each click replaces the whole log with its heading, so the line appended below is dropped by
  // the second click.
  EXPECT_EQ(w.cycle.DebugString, "Debug log (ticks/state)\r\n");
  EXPECT_TRUE(Label("Time2GoTestText").Font().underline);
  w.cycle.DebugString += "12 CheckStatus\r\n";
  Click("Time2GoTestText");
  EXPECT_EQ(w.cycle.DebugString, "Debug log (ticks/state)\r\n");
}

TEST_F(FrameControls, MaxTicksClickResetsTheMaximum) {
  w.cycle.TicksMax = 40;
  // Shown first so the click reaches it.
  Label("MaxTicksText").SetVisible(true);
  Click("MaxTicksText");
  EXPECT_EQ(w.cycle.TicksMax, 0);
}

}  // namespace
}  // namespace krv
