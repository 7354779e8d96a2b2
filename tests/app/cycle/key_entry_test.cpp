/*
 * Checks the unlock of test mode by keys typed on the lights page. The key handler keeps a key in
 * the cycle's KeyNext. The end of each timer tick counts that key toward TestMode, but only while
 * the lights page is shown, and then clears KeyNext. A Return after exactly five counted keys
 * turns test mode on and shows the TempCon and TempSet labels. A Return after any other count sets
 * the count back to zero. Once on, test mode stays on whatever is typed next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/cycle/timer_tick.h"
#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

constexpr int64_t kDataPage = 0;
constexpr int64_t kPrefsPage = 1;
constexpr int64_t kLightsPage = 2;

// The keys typed during one timer tick, with the page shown.
struct TickKeys {
  int64_t page;
  std::string keys;
};

struct UnlockCase {
  const char* name;
  std::vector<TickKeys> ticks;
  int64_t testMode;  // the keys counted, or -1: test mode on
};

void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class KeyEntryTest : public ::testing::TestWithParam<UnlockCase> {
 protected:
  void Tick(const TickKeys& tick) {
    w.display.TabSelectNext = tick.page;
    w.display.TabSelect = tick.page;
    for (char key : tick.keys) w.Ui().TypeKey(std::string(1, key));
    // Only the epilogue, run here with U = 60, counts the key and clears KeyNext. Keys typed in
    // one tick after the first are therefore never counted.
    w.TickEpilogue(TimerTick{.u = 60});
  }
  // Each key in a tick of its own.
  void TypeSlowly(int64_t page, const std::string& keys) {
    // One tick per key lets every key of the string reach the counter, unlike a single Tick.
    for (char key : keys) Tick({page, std::string(1, key)});
  }

  testing::WindowFixture f;
  MainWindow& w = *f.window;
};

TEST_P(KeyEntryTest, CountsKeysOnTheLightsPageAndUnlocksOnReturnAfterFive) {
  for (const TickKeys& tick : GetParam().ticks) TypeSlowly(tick.page, tick.keys);
  EXPECT_EQ(w.cycle.TestMode.On(), GetParam().testMode < 0);
  // A testMode of -1 means test mode on with the count left at zero; any other value is the count
  // expected.
  EXPECT_EQ(w.cycle.TestMode.KeysTyped(), std::max<int64_t>(GetParam().testMode, 0));
  EXPECT_EQ(w.Get<ui::Label>("TempCon").Visible(), GetParam().testMode < 0);
  EXPECT_EQ(w.Get<ui::Label>("TempSet").Visible(), GetParam().testMode < 0);
  EXPECT_EQ(w.cycle.KeyNext, "");
}

// In CountKeptAcrossVisits, two keys on the lights page, three keys and a Return on the data page,
// then three more keys and a Return on the lights page make five. The count outlives the page
// change, and keys on other pages neither count nor reset it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyEntryTest,
    ::testing::Values(UnlockCase{"AnyFiveKeysThenReturn", {{kLightsPage, "x1 Q\t\r"}}, -1},
                      UnlockCase{"FourKeysThenReturn", {{kLightsPage, "abcd\r"}}, 0},
                      UnlockCase{"SixKeysThenReturn", {{kLightsPage, "abcdef\r"}}, 0},
                      UnlockCase{"SixAndReturnThenFiveAndReturn", {{kLightsPage, "abcdef\rabcde\r"}}, -1},
                      UnlockCase{"ReturnAloneClearsTheCount", {{kLightsPage, "abc\r"}}, 0},
                      UnlockCase{"KeysCountedWithoutReturn", {{kLightsPage, "abcdefg"}}, 7},
                      UnlockCase{"OtherPagesIgnored", {{kDataPage, "abcde\r"}, {kPrefsPage, "abcde\r"}}, 0},
                      UnlockCase{"CountKeptAcrossVisits",
                                 {{kLightsPage, "ab"}, {kDataPage, "xyz\r"}, {kLightsPage, "cde\r"}},
                                 -1},
                      UnlockCase{"LaterKeysChangeNothing", {{kLightsPage, "abcde\rab\r\rabcd\r"}}, -1}),
    krv::testing::ParamName());

TEST_F(KeyEntryTest, OnlyTheFirstKeyOfATickCounts) {
  Tick({kLightsPage, "ab"});
  EXPECT_EQ(w.cycle.TestMode.KeysTyped(), 1);
  Tick({kLightsPage, "cd"});
  Tick({kLightsPage, "ef"});
  Tick({kLightsPage, "gh"});
  EXPECT_EQ(w.cycle.TestMode.KeysTyped(), 4);
  // Of Return and a typed in one tick, only Return is seen, and it clears the count of four.
  Tick({kLightsPage, "\ra"});
  EXPECT_EQ(w.cycle.TestMode.KeysTyped(), 0);
}

TEST_F(KeyEntryTest, TheKeyHandlerConsumesEveryKey) {
  // Event_KeyDown returns true for every key. A second key before the tick ends leaves the first
  // one in KeyNext.
  EXPECT_TRUE(w.Event_KeyDown("a"));
  EXPECT_TRUE(w.Event_KeyDown("b"));
  EXPECT_EQ(w.cycle.KeyNext, "a");
}

}  // namespace
}  // namespace krv
