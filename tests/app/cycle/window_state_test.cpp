/*
 * Checks the state a newly built MainWindow starts with. Its properties read 0, empty, false or
 * null, apart from the two ShowDataType strings and the two separator line heights. Its data
 * arrays have the sizes and far indices the tests probe, with every probed entry starting at zero.
 */
#include <gtest/gtest.h>

#include "support/window_fixture.h"

namespace krv {
namespace {

// Construction gives every property 0, empty or false, with three exceptions.
TEST(WindowState, ConstructionValues) {
  testing::WindowFixture f;
  const MainWindow& w = *f.window;
  // Both ShowDataType strings start as two double-quote characters, not as an empty string.
  EXPECT_EQ(w.ShowDataType, "\"\"");
  EXPECT_EQ(w.ShowDataTypeNext, "\"\"");
  EXPECT_EQ(w.LineSepY1, 149);
  EXPECT_EQ(w.LineSepY2, 394);

  EXPECT_EQ(w.State, "");
  EXPECT_EQ(w.SecondsNow, 0);
  EXPECT_EQ(w.Time2Go, 0);
  EXPECT_EQ(w.FaultLogCount, 0);
  EXPECT_EQ(w.UpdateInt, 0);
  EXPECT_FALSE(w.CollectingData);
  EXPECT_FALSE(w.SerialPortOpen);
  EXPECT_EQ(w.CommPort, "");
  EXPECT_FALSE(w.AllFlag);
  EXPECT_FALSE(w.StartupFlag);
  EXPECT_FALSE(w.DataFolder.has_value());
  EXPECT_EQ(w.RampRapidSelect, "");
  EXPECT_EQ(w.StatusBox[1], nullptr);
  EXPECT_FALSE(w.Timer.SendMonitorControl);
  EXPECT_EQ(w.Receiver.Xplot, 0);
}

TEST(WindowState, DataRowsHaveTheirBoundsAndStartAtZero) {
  testing::WindowFixture f;
  const MainWindow& w = *f.window;
  // The indices read are the far ends the tests rely on, such as row 256 and entry 512 of
  // DataCounts.
  ASSERT_EQ(w.DataCounts.size(), 257u);
  EXPECT_EQ(w.DataCounts[256][512], 0);
  EXPECT_EQ(w.DataDwell[253][128], 0);
  EXPECT_EQ(w.DataRest[128 + 120][32], 0);
  EXPECT_EQ(w.MonitorStatus[256], 0);
  EXPECT_FALSE(w.EnhancedDataRcvdFlag[125]);
  ASSERT_EQ(w.TotalCounts.size(), 129u);
  EXPECT_EQ(w.TotalCounts[128][128], 0);
  // WriteBuffer holds one pending text for each address from 0 to 125.
  EXPECT_EQ(w.WriteBuffer.size(), 126u);
  EXPECT_EQ(w.ChannelCheck[5][7], 0);
  EXPECT_EQ(w.Time[14][7], nullptr);
}

}  // namespace
}  // namespace krv
