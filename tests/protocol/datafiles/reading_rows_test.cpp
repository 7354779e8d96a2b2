/*
 * Checks how ReadingRows turns one reading into tab-separated rows. The fixture fills every data
 * array with values that show where they came from, Rows wraps them with a fixed head and the
 * typed flag, and the tests split the text back into lines and columns. Each row has ten head
 * columns, the eighth naming the code, then 32 tube values from column 11.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "protocol/datafiles/reading_rows.h"
#include "protocol/datafiles/row_test_data.h"

namespace krv::datafiles {
namespace {

using testdata::ArrayRow;
using testdata::Row;
using testdata::Tubes;

// Splits the text at each CRLF; every row ReadingRows writes ends in one, so the last row leaves
// no empty line behind.
std::vector<std::string> Lines(const std::string& rows) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < rows.size();) {
    const size_t end = rows.find("\r\n", start);
    lines.push_back(rows.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Column c (1-based) of a row.
std::string Column(const std::string& line, int c) {
  std::istringstream in(line);
  std::string field;
  // Each getline reads one tab-separated field, so after c reads the variable field holds column
  // c.
  for (int i = 0; i < c; ++i) std::getline(in, field, '\t');
  return field;
}

// A typed reply of monitor 7 whose arrays hold every kind at its finest
// resolution; counts also carry 32 totals when asked.
class ReadingRowsTest : public ::testing::Test {
 protected:
  ReadingRowsTest() {
    // Moves equal their slot index, so a row shows which slots it copied; latency is 0 at every
    // 16th slot and 2 elsewhere.
    for (int c = 1; c <= 512; ++c) {
      moves[c] = c;
      counts[c] = 1000 + c;
      latency[c] = c % 16 == 0 ? 0 : 2;
    }
    for (int c = 1; c <= 128; ++c) dwell[c] = 25;
    for (int t = 1; t <= 32; ++t) {
      position[t] = 16;
      rest[t] = 300 + t;
    }
  }

  std::string Rows(std::string_view codes, bool typed = true) {
    Reading reading{MakeRowHead(12, "5 Mar 24", "07:08:09", 1, 7, 1), {moves, counts, dwell, latency, position, rest},
                    false, typed};
    return ReadingRows(reading, codes);
  }

  static constexpr const char* kHead = "12\t5 Mar 24\t07:08:09\t1\t0\t7";
  std::vector<int64_t> moves = ArrayRow(513, 512);
  std::vector<int64_t> counts = ArrayRow(513, 512);
  std::vector<int64_t> dwell = ArrayRow(129, 128);
  std::vector<int64_t> latency = ArrayRow(513, 512);
  std::vector<int64_t> position = ArrayRow(33, 32);
  std::vector<int64_t> rest = ArrayRow(33, 32);
};

TEST_F(ReadingRowsTest, PlainPathWritesOneCountsRow) {
  counts[0] = 32;
  const std::string expected = Row(std::string(kHead) + "\t0\tCt\t0\t1", [] {
    TubeValues v{};
    for (int k = 0; k < 32; ++k) v[k] = 1001 + k;
    return v;
  }());
  // A typed reply with no codes and a plain reply with codes both give just the counts row,
  // because the counts hold 32 totals here.
  EXPECT_EQ(Rows("", true), expected) << "typed reply, no code chosen";
  EXPECT_EQ(Rows("MT CT", false), expected) << "plain reply, codes chosen";
  counts[0] = 512;
  // Counts of 512 values are not totals, so the same row carries zeros.
  EXPECT_EQ(Rows("", true), Row(std::string(kHead) + "\t0\tCt\t0\t1", Tubes({})));
}

TEST_F(ReadingRowsTest, TypedPathFollowsTheCodesInTheirOrder) {
  // Codes match in any case, unknown words and doubled spaces are skipped, and rows follow the
  // order of the codes.
  const std::vector<std::string> lines = Lines(Rows("Rt ct bogus  MT pn"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0] + "\r\n", Row(std::string(kHead) + "\t0\tRt\t0\t1", [] {
              TubeValues v{};
              for (int t = 0; t < 32; ++t) v[t] = 301 + t;
              return v;
            }()));
  EXPECT_EQ(Column(lines[1], 8), "CT");
  // CT sums tube 1's 16 beams, counts 1001 to 1016.
  EXPECT_EQ(Column(lines[1], 11), std::to_string(16 * 1000 + 136));  // 1001 + ... + 1016
  EXPECT_EQ(Column(lines[2], 8), "MT");
  EXPECT_EQ(Column(lines[3], 8), "Pn");
  // A position of 16 comes out as 15, the upper limit.
  EXPECT_EQ(Column(lines[3], 42), "15");
  EXPECT_EQ(Rows("bogus"), "");
}

TEST_F(ReadingRowsTest, BeamCodesWriteSixteenRowsAsOneBlock) {
  const std::vector<std::string> lines = Lines(Rows("MBOE CBOE LBOE"));
  ASSERT_EQ(lines.size(), 48u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const char* code = i < 16 ? "MBOE" : i < 32 ? "CBOE" : "LBOE";
    EXPECT_EQ(Column(lines[i], 8), code) << i;
    // Column 7 names the first tube of each pair, 1, 3, up to 31, and restarts for each beam code.
    EXPECT_EQ(Column(lines[i], 7), std::to_string(2 * (i % 16) + 1)) << i;
  }
  EXPECT_EQ(Column(lines[0], 11), "1");
  EXPECT_EQ(Column(lines[15], 42), "512");
  EXPECT_EQ(Column(lines[16], 26), "1016");  // counts keep beam 16
  EXPECT_EQ(Column(lines[32], 25), "2");
  // The fixture set latency slot 16 to 0, while slot 15 keeps 2.
  EXPECT_EQ(Column(lines[32], 26), "0");
  EXPECT_EQ(Column(lines[47], 42), "0");
}

// All 31 codes, as the preferences produce them when everything is chosen.
TEST_F(ReadingRowsTest, EveryRowHasFortyTwoColumnsAndTheSharedHead) {
  const std::string all =
      "MT M12 M34 M1 M2 M3 M4 MBOE CT C12 C34 C1 C2 C3 C4 CBOE D12 D34 D1 D2 D3 D4 "
      "L12 L34 L1 L2 L3 L4 LBOE Rt Pn";
  const std::vector<std::string> lines = Lines(Rows(all));
  // 28 codes of one row each, plus 16 rows for each of the three beam codes.
  ASSERT_EQ(lines.size(), 28u + 3 * 16);
  for (const std::string& line : lines) {
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 41) << line;
    EXPECT_EQ(line.rfind(kHead, 0), 0u) << line;
    EXPECT_EQ(Column(line, 9), "0");
    EXPECT_EQ(Column(line, 10), "1");
  }
  EXPECT_EQ(Column(lines[0], 8), "MT");
  EXPECT_EQ(Column(lines.back(), 8), "Pn");
}

}  // namespace
}  // namespace krv::datafiles
