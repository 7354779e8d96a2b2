/*
 * Checks GetTime and ShowReadingInfo. GetTime returns the clock's local time in seconds and
 * refreshes the day anchors of the lights schedule from the same reading. ShowReadingInfo splits
 * the schedule's reading time into date and time strings and writes them, with the reading index,
 * to their labels.
 */
#include <gtest/gtest.h>

#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

using testing::WindowFixture;

TEST(GetTime, SetsTheDayAnchorsOfToday) {
  WindowFixture f;
  f.clock.SetLocal({2024, 3, 5, 23, 59, 59});
  const int64_t now = f.window->GetTime();
  const int64_t midnight = platform::LocalSecondsFromFields({2024, 3, 5, 0, 0, 0});
  // 23:59:59 is 86399 s after midnight, and all anchors hang on that midnight. The default on-time
  // lies 28800 s on, at 08:00, and the allowed on-time range spans 777600 s, nine days, either
  // side.
  EXPECT_EQ(now, midnight + 86399);
  EXPECT_EQ(f.window->lights.TimeofToday, midnight);
  EXPECT_EQ(f.window->lights.OnTimeMin, midnight - 777600);
  EXPECT_EQ(f.window->lights.OnTimeMax, midnight + 777600);
  EXPECT_EQ(f.window->lights.OnTimeDefault, midnight + 28800);

  f.clock.AdvanceMs(1000);  // midnight exactly: the anchors move a day on
  EXPECT_EQ(f.window->GetTime(), midnight + 86400);
  EXPECT_EQ(f.window->lights.TimeofToday, midnight + 86400);
  EXPECT_EQ(f.window->lights.OnTimeMin, midnight + 86400 - 777600);
}

TEST(ShowReadingInfo, SplitsTheReadingTimeIntoDateAndTime) {
  WindowFixture f;
  f.window->schedule.ReadingTime = platform::LocalSecondsFromFields({2024, 3, 5, 7, 8, 9});
  f.window->schedule.ReadingIndex = 12;
  f.window->ShowReadingInfo();
  // The date has the day without a leading zero, a short month and a two-digit year. The time has
  // zero-padded hours, minutes and seconds.
  EXPECT_EQ(f.window->schedule.ReadingDateString, "5 Mar 24");
  EXPECT_EQ(f.window->schedule.ReadingTimeString, "07:08:09");
  EXPECT_EQ(f.window->Get<ui::Label>("DateofReading").Text(), "5 Mar 24");
  EXPECT_EQ(f.window->Get<ui::Label>("TimeofReading").Text(), "07:08:09");
  EXPECT_EQ(f.window->Get<ui::Label>("IndexText").Text(), "12");
}

// A label whose text differs only in letter case is not written again.
TEST(ShowReadingInfo, LeavesALabelAloneWhenOnlyTheCaseDiffers) {
  WindowFixture f;
  f.window->schedule.ReadingTime = platform::LocalSecondsFromFields({2024, 5, 1, 0, 0, 0});
  ui::Label& date = f.window->Get<ui::Label>("DateofReading");
  date.SetText("1 MAY 24");
  // The version taken before the call must stay the same afterwards, which shows no write reached
  // the label.
  const uint64_t written = date.Version();
  f.window->ShowReadingInfo();
  EXPECT_EQ(date.Text(), "1 MAY 24");
  EXPECT_EQ(date.Version(), written);
}

}  // namespace
}  // namespace krv
