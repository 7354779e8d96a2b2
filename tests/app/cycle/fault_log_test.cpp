/*
 * Checks how the main window appends stamped messages to the fault log file in the application
 * folder. Each entry starts with the clock's local time as day, short month, two-digit year and
 * time, and ends with CR LF. Each write raises the window's FaultLogCount. The tests also cover
 * entries kept across a restart, the cap of a thousand messages closed by one end marker, and
 * silence for the rest of the run after a failed write.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/window_fixture.h"

namespace krv {
namespace {

using testing::ReadAll;
using testing::WindowFixture;

class FaultLogTest : public ::testing::Test {
 protected:
  // A fixed local time gives every entry the same stamp, 5 Mar 24 07:08:09, so whole log texts can
  // be compared.
  FaultLogTest() { f.clock.SetLocal({2024, 3, 5, 7, 8, 9}); }
  std::string Log() { return ReadAll(f.folder.path() / "KRVSystem3Log.txt"); }
  WindowFixture f;
};

TEST_F(FaultLogTest, WritesStampMessageAndCrLf) {
  f.window->WriteFaultLog("System shutdown");
  f.window->WriteFaultLog("");
  // A message that already holds CR LF pairs is written as it stands, and one more CR LF is added
  // after it.
  f.window->WriteFaultLog("Debug log (ticks/state)\r\n12 CheckStatus\r\n");
  EXPECT_EQ(Log(),
            "5 Mar 24 07:08:09 System shutdown\r\n"
            "5 Mar 24 07:08:09 \r\n"
            "5 Mar 24 07:08:09 Debug log (ticks/state)\r\n12 CheckStatus\r\n\r\n");
  EXPECT_EQ(f.window->cycle.FaultLogCount, 3);
}

TEST_F(FaultLogTest, KeepsEntriesOfEarlierRuns) {
  f.window->WriteFaultLog("first run");
  // Restart builds the window again over the same folder, and the second entry is appended after
  // the first rather than written over it.
  f.Restart();
  f.window->WriteFaultLog("second run");
  EXPECT_EQ(Log(), "5 Mar 24 07:08:09 first run\r\n5 Mar 24 07:08:09 second run\r\n");
}

TEST_F(FaultLogTest, StopsAfterAThousandMessagesAndOneEndMarker) {
  // Three messages pass the cap. The 1001st call writes the end marker instead of m1001, the count
  // stops at 1001, and m1002 and m1003 are not written.
  for (int i = 1; i <= 1003; ++i) f.window->WriteFaultLog("m" + std::to_string(i));
  const std::string log = Log();
  EXPECT_NE(log.find(" m1000\r\n"), std::string::npos);
  EXPECT_EQ(log.find(" m1001\r\n"), std::string::npos);
  const std::string tail = "5 Mar 24 07:08:09 m1000\r\n5 Mar 24 07:08:09 *** End of Log ***\r\n";
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
  EXPECT_EQ(f.window->cycle.FaultLogCount, 1001);
}

TEST_F(FaultLogTest, StaysSilentForTheRunAfterAFailedWrite) {
  f.window->WriteFaultLog("before");
  f.files.failWrites = true;
  f.window->WriteFaultLog("lost");
  // A failed write sets the count straight to 1001, the value the cap leaves behind. No later
  // message of this run is written, even once writes work again.
  EXPECT_EQ(f.window->cycle.FaultLogCount, 1001);
  f.files.failWrites = false;
  f.window->WriteFaultLog("after");
  EXPECT_EQ(Log(), "5 Mar 24 07:08:09 before\r\n");
}

}  // namespace
}  // namespace krv
