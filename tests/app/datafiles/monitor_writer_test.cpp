/*
 * Tests SaveMonitorData, which turns one unit's decoded reply to a reading into tab-separated
 * rows, appends them to that unit's file in the data folder and adds the counts and status to
 * running totals. Rows first go into the unit's WriteBuffer and leave it only when the append
 * succeeds. A missing folder, a failed open or a short write therefore keeps them pending for a
 * later save. Failures go to the fault log and into the banner text, and pending text past its
 * bound is dropped once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "protocol/datafiles/monitor_file.h"
#include "protocol/datafiles/row_test_data.h"
#include "support/file_size_limit.h"
#include "support/param_name.h"
#include "support/window_fixture.h"

namespace krv {
namespace {

using datafiles::TubeValues;
using datafiles::testdata::Row;
using datafiles::testdata::Tubes;
using testing::ReadAll;

// Every fault log line in these tests begins with this stamp, taken from the fixture's fixed local
// time.
constexpr const char* kStamp = "5 Mar 24 07:08:09 ";

class SaveMonitorDataTest : public ::testing::Test {
 protected:
  SaveMonitorDataTest() {
    f.clock.SetLocal({2024, 3, 5, 7, 8, 9});
    // The data folder is named but not created, so the first save creates it and logs that it did.
    w().dataFiles.DataFolder = dataFolder;
    // The reading index, date string and time string fill the first three columns of every row.
    w().schedule.ReadingIndex = 1;
    w().schedule.ReadingDateString = "5 Mar 24";
    w().schedule.ReadingTimeString = "07:08:09";
  }

  MainWindow& w() { return *f.window; }

  // Unit m's reply to the reading, decoded.
  DecodedReply& Reply(int64_t m) {
    // try_emplace builds a reply only on the unit's first use, so later calls change the same
    // reply. Its row is the unit's reading copy.
    return replies.try_emplace(m, DecodedReply{.unit = m, .row = UnitRow(m, RowCopy::Reading), .decoded = true})
        .first->second;
  }

  // Unit m answered the reading with 32 counts 1, 2, 3...
  void GoodCounts(int64_t m, int64_t status = 1) {
    ReplyArray& counts = Reply(m).DataCounts;
    // Index 0 holds the number of values that follow, here 32, and indices 1 to 32 hold the values
    // 1 to 32.
    counts.assign(33, 0);
    counts[0] = 32;
    for (int k = 1; k <= 32; ++k) counts[k] = k;
    Reply(m).status = status;
  }

  void Save(int64_t m) { w().SaveMonitorData(Reply(m)); }

  std::string File(const char* name) { return ReadAll(dataFolder / name); }
  std::string Log() { return ReadAll(f.folder.path() / "KRVSystem3Log.txt"); }

  testing::WindowFixture f;
  std::filesystem::path dataFolder = f.folder.path() / "KRVSystem3Data";
  std::map<int64_t, DecodedReply> replies;
};

// The tube values that a GoodCounts reply puts in its row.
TubeValues OneToThirtyTwo() {
  TubeValues v{};
  for (int k = 0; k < 32; ++k) v[k] = k + 1;
  return v;
}

// One status case: the status and typed flag given to unit 7's reply, the first ten columns and
// tube values of the row it must write, and the totals it must leave.
struct StatusCase {
  const char* name;
  int64_t stored;
  bool typedFlag;
  const char* firstTenColumns;
  TubeValues values;
  int64_t totalStatus;
  int64_t totalLight;
  int64_t totalCount;  // of tube 2
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class SavedStatus : public SaveMonitorDataTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SavedStatus, RowAndTotalsCarryTheStatus) {
  const StatusCase& c = GetParam();
  GoodCounts(7, c.stored);
  Reply(7).typedData = c.typedFlag;
  // With SaveCommandString MT, every case still writes one Ct row: both the untyped replies and
  // the typed reply that did not respond.
  w().exchange.SaveCommandString = "MT";
  Save(7);
  EXPECT_EQ(File("Monitor7.txt"), Row(c.firstTenColumns, c.values));
  EXPECT_EQ(w().totals.TotalStatus[7], c.totalStatus);
  EXPECT_EQ(w().totals.TotalLightSensor[7], c.totalLight);
  EXPECT_EQ(w().totals.TotalCounts[7][2], c.totalCount);
  EXPECT_TRUE(w().dataFiles.WriteBuffer[7].empty());
  // The append must also be synced, not just written.
  EXPECT_TRUE(f.files.lastAppendSynced);
}

// Stored statuses 3 and 4 are written as status 1, with the last column and TotalLightSensor at 0
// and 1 respectively. Status 51 is written as it is, with no tube values, and the tube total stays
// at 0.
INSTANTIATE_TEST_SUITE_P(
    Writer, SavedStatus,
    ::testing::Values(
        StatusCase{"Good", 1, false, "1\t5 Mar 24\t07:08:09\t1\t0\t7\t0\tCt\t0\t0", OneToThirtyTwo(), 1, 0, 2},
        StatusCase{"LightOff", 3, false, "1\t5 Mar 24\t07:08:09\t1\t0\t7\t0\tCt\t0\t0", OneToThirtyTwo(), 1, 0, 2},
        StatusCase{"LightOn", 4, false, "1\t5 Mar 24\t07:08:09\t1\t0\t7\t0\tCt\t0\t1", OneToThirtyTwo(), 1, 1, 2},
        StatusCase{"NoResponseOfATypedMonitor", 51, true, "1\t5 Mar 24\t07:08:09\t51\t0\t7\t0\tCt\t0\t0", Tubes({}),
                   51, 0, 0}),
    krv::testing::ParamName());

// The row keeps the arrays of an earlier reply when an exchange fails.
TEST_F(SaveMonitorDataTest, FailedReadingClearsCountAndTypedFlag) {
  // Row 7 + kReadingCopy holds the count and typed flag of an earlier reply. A reply with status
  // 51 must clear both, along with the running count total.
  w().rows.DataCounts[7 + kReadingCopy][0] = 32;
  w().rows.EnhancedDataRcvdFlag[7 + kReadingCopy] = true;
  Reply(7).status = 51;
  w().totals.TotalCounts[7][0] = 32;
  Save(7);
  EXPECT_EQ(w().rows.DataCounts[7 + kReadingCopy][0], 0);
  EXPECT_FALSE(w().rows.EnhancedDataRcvdFlag[7 + kReadingCopy]);
  EXPECT_EQ(w().totals.TotalCounts[7][0], 0);
}

TEST_F(SaveMonitorDataTest, LightControllerWritesBothLayoutsToItsOwnFile) {
  // Unit 125's rows go to MonitorQB.txt rather than to a file named by its number.
  Reply(125).status = 1;
  Reply(125).DataCounts = {1, 5};
  Save(125);
  w().schedule.ReadingIndex = 2;
  // The first reply carries one value, 5, and the second nine, starting with 19. Slot 0 of the
  // totals takes the latest count, 9, and slot 1 sums the first values of both replies, 5 + 19 =
  // 24.
  Reply(125).DataCounts = {9, 19, 1, 2, 0, 3, 0, 4, 1, 0};
  Save(125);
  EXPECT_EQ(File("MonitorQB.txt"), Row("1\t5 Mar 24\t07:08:09\t1\t0\t125\t0\tCt\t0\t0", Tubes({1, 0, 1, 0, 0, 0})) +
                                       Row("2\t5 Mar 24\t07:08:09\t1\t0\t125\t0\tCt\t0\t0",
                                           Tubes({1, 1, 0, 0, 0, 0, 2, 258, 3, 4, 256})));
  EXPECT_EQ(w().totals.TotalCounts[125][0], 9);
  EXPECT_EQ(w().totals.TotalCounts[125][1], 24);
}

TEST_F(SaveMonitorDataTest, TypedReplyWritesTheChosenCodes) {
  // DataMoves holds one nonzero value, 40, for the first tube.
  ReplyArray& moves = Reply(7).DataMoves;
  moves.assign(33, 0);
  moves[0] = 32;
  moves[1] = 40;
  GoodCounts(7);
  Reply(7).typedData = true;
  // Each code in SaveCommandString gives its own row, spelt as given: MT from the moves and CT
  // from the counts.
  w().exchange.SaveCommandString = "MT CT";
  Save(7);
  EXPECT_EQ(File("Monitor7.txt"), Row("1\t5 Mar 24\t07:08:09\t1\t0\t7\t0\tMT\t0\t0", Tubes({40})) +
                                      Row("1\t5 Mar 24\t07:08:09\t1\t0\t7\t0\tCT\t0\t0", OneToThirtyTwo()));
}

TEST_F(SaveMonitorDataTest, RunningTotalsStopAt9999AndTakeTheFirst128Counts) {
  ReplyArray& counts = Reply(7).DataCounts;
  // 512 counts of 20 fill only 128 total slots, so slot 0 takes 128. Slot 1 would reach 9990 + 20
  // but is held at 9999, and the status total already at 9999 stays there. A second save brings
  // slot 2 to 40.
  counts.assign(513, 20);
  counts[0] = 512;
  Reply(7).status = 1;
  w().totals.TotalCounts[7][1] = 9990;
  w().totals.TotalStatus[7] = 9999;
  Save(7);
  EXPECT_EQ(w().totals.TotalCounts[7][0], 128);
  EXPECT_EQ(w().totals.TotalCounts[7][1], 9999);
  EXPECT_EQ(w().totals.TotalCounts[7][128], 20);
  EXPECT_EQ(w().totals.TotalStatus[7], 9999);
  Save(7);
  EXPECT_EQ(w().totals.TotalCounts[7][1], 9999);
  EXPECT_EQ(w().totals.TotalCounts[7][2], 40);
}

TEST_F(SaveMonitorDataTest, MissingDataFolderIsCreatedByTheFirstSave) {
  GoodCounts(7);
  Save(7);
  // Creating the folder is logged, and the banner is given New data folder.
  EXPECT_EQ(Log(), std::string(kStamp) + "Create data folder\r\n");
  EXPECT_EQ(w().cycle.ErrorTextNext, "New data folder");
  EXPECT_EQ(File("Monitor7.txt"), Row("1\t5 Mar 24\t07:08:09\t1\t0\t7\t0\tCt\t0\t0", OneToThirtyTwo()));
}

// Three readings of a typed monitor that writes its beams: more than the 5000
// characters that once were the limit of the pending text.
TEST_F(SaveMonitorDataTest, ReadingsPendingWhileTheFolderCannotBeMadeAreWrittenOnceInOrder) {
  // The folder's parent path is a plain file, so the folder cannot be made for readings 1 to 3.
  w().dataFiles.DataFolder = f.folder.path() / "blocker" / "KRVSystem3Data";
  { std::ofstream(f.folder.path() / "blocker") << "a file where a folder should be"; }
  ReplyArray& moves = Reply(7).DataMoves;
  moves.assign(513, 0);
  moves[0] = 512;
  GoodCounts(7);
  Reply(7).typedData = true;
  // Each of the two codes gives 16 rows, for tubes 1, 3, 5 and so on up to 31. Only the first MBOE
  // row carries a value, the reading number put in moves[1].
  w().exchange.SaveCommandString = "MBOE CBOE";

  std::string expected;
  for (int64_t reading = 1; reading <= 4; ++reading) {
    if (reading == 4) {
      // Replacing the file with a real folder lets the fourth save create the data folder.
      std::filesystem::remove(f.folder.path() / "blocker");
      std::filesystem::create_directory(f.folder.path() / "blocker");
    }
    w().schedule.ReadingIndex = reading;
    moves[1] = reading;
    Save(7);
    for (const char* code : {"MBOE", "CBOE"}) {
      for (int tube = 1; tube < 32; tube += 2) {
        const std::string head = std::to_string(reading) + "\t5 Mar 24\t07:08:09\t1\t0\t7\t" + std::to_string(tube);
        const bool firstMove = tube == 1 && code == std::string("MBOE");
        expected += Row(head + "\t" + code + "\t0\t0", Tubes({firstMove ? reading : 0}));
      }
    }
    if (reading == 3) {
      // By reading 3 the pending text of three readings exceeds 5000 characters, and all of it
      // must survive.
      EXPECT_GT(w().dataFiles.WriteBuffer[7].size(), 5000u);
    }
  }

  // All four readings arrive exactly once and in order when the folder can at last be made.
  EXPECT_EQ(ReadAll(*w().dataFiles.DataFolder / "Monitor7.txt"), expected);
  EXPECT_TRUE(w().dataFiles.WriteBuffer[7].empty());
  const std::string failed =
      std::string(kStamp) + "Create data folder\r\n" + kStamp + "M7: Unable to create data folder\r\n";
  // Each failed reading logs the attempt and the failure. The fourth reading logs only the
  // creation.
  EXPECT_EQ(Log(), failed + failed + failed + kStamp + "Create data folder\r\n");
}

TEST_F(SaveMonitorDataTest, AbsentDataFolderKeepsTheRowsPending) {
  // With no data folder set at all, nothing is created, the rows stay pending and the fault names
  // access to the folder.
  w().dataFiles.DataFolder.reset();
  GoodCounts(7);
  Save(7);
  EXPECT_EQ(Log(), std::string(kStamp) + "M7: Unable to access data folder\r\n");
  EXPECT_EQ(w().cycle.ErrorTextNext, "Unable to access data folder");
  EXPECT_FALSE(w().dataFiles.WriteBuffer[7].empty());
}

// A full disk: the file opens, the write fails.
TEST_F(SaveMonitorDataTest, AWriteCutShortLeavesNoPartialRowAndIsWrittenAgainWhole) {
  GoodCounts(7);
  Save(7);
  const std::string first = File("Monitor7.txt");
  w().schedule.ReadingIndex = 2;
  {
    // The file is capped at 20 bytes more than it holds, which is less than one row, so the append
    // is cut short. The file must still hold only the first row.
    testing::FileSizeLimit limit(first.size() + 20);
    Save(7);
  }
  EXPECT_EQ(File("Monitor7.txt"), first);
  EXPECT_EQ(w().cycle.ErrorTextNext, "File write error");
  EXPECT_EQ(Log(), std::string(kStamp) + "Create data folder\r\n" + kStamp + "M7: File write error\r\n");
  w().schedule.ReadingIndex = 3;
  // The next save writes the rows of readings 2 and 3 together, each row whole.
  Save(7);
  EXPECT_EQ(File("Monitor7.txt"), first + Row("2\t5 Mar 24\t07:08:09\t1\t0\t7\t0\tCt\t0\t0", OneToThirtyTwo()) +
                                      Row("3\t5 Mar 24\t07:08:09\t1\t0\t7\t0\tCt\t0\t0", OneToThirtyTwo()));
}

// A folder named like the data file: the open yields no file.
TEST_F(SaveMonitorDataTest, AFailingFileDelaysOnlyItsOwnUnit) {
  // A folder named Monitor7.txt makes unit 7's open fail, while unit 8 writes normally.
  std::filesystem::create_directories(dataFolder / "Monitor7.txt");
  GoodCounts(7);
  GoodCounts(8);
  Save(7);
  Save(8);
  EXPECT_EQ(File("Monitor8.txt"), Row("1\t5 Mar 24\t07:08:09\t1\t0\t8\t0\tCt\t0\t0", OneToThirtyTwo()));
  EXPECT_FALSE(w().dataFiles.WriteBuffer[7].empty());
  EXPECT_TRUE(w().dataFiles.WriteBuffer[8].empty());
  EXPECT_EQ(Log(), std::string(kStamp) + "M7: Write stream buffer\r\n");
  EXPECT_EQ(w().cycle.ErrorTextNext, "Write stream buffer");
}

TEST_F(SaveMonitorDataTest, PendingRowsAreDroppedOnlyPastTheirBound) {
  std::filesystem::create_directories(dataFolder / "Monitor7.txt");
  GoodCounts(7);
  Save(7);
  const size_t rowSize = w().dataFiles.WriteBuffer[7].size();
  // The pending text starts two rows short of kPendingLimit. Two saves bring it exactly to the
  // limit and keep everything, and the third, which would pass it, empties the buffer and logs the
  // reset once.
  w().dataFiles.WriteBuffer[7] = std::string(datafiles::kPendingLimit - 2 * rowSize, 'x');
  Save(7);
  EXPECT_EQ(w().dataFiles.WriteBuffer[7].size(), datafiles::kPendingLimit - rowSize);
  Save(7);
  EXPECT_EQ(w().dataFiles.WriteBuffer[7].size(), datafiles::kPendingLimit);
  Save(7);
  EXPECT_TRUE(w().dataFiles.WriteBuffer[7].empty());
  const std::string log = Log();
  const std::string tail = std::string(kStamp) + "M7: Write stream buffer\r\n" + kStamp + "M7: Write buffer reset\r\n";
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
  EXPECT_EQ(log.find("Write buffer reset"), log.rfind("Write buffer reset"));
}

TEST_F(SaveMonitorDataTest, AnAddressWithoutAFileSavesNothing) {
  // Addresses 0, 121 and 127 have no data file. Each is logged as an invalid monitor and adds
  // nothing to the totals, no folder is made, and 0 and 121 keep no pending text.
  for (const int64_t address : {0, 121, 127}) {
    GoodCounts(address);
    Save(address);
    EXPECT_EQ(w().totals.TotalStatus[address], 0);
  }
  EXPECT_EQ(Log(), std::string(kStamp) + "M0: Invalid Monitor\r\n" + kStamp + "M121: Invalid Monitor\r\n" + kStamp +
                       "M127: Invalid Monitor\r\n");
  EXPECT_FALSE(std::filesystem::exists(dataFolder));
  EXPECT_TRUE(w().dataFiles.WriteBuffer[0].empty());
  EXPECT_TRUE(w().dataFiles.WriteBuffer[121].empty());
}

}  // namespace
}  // namespace krv
