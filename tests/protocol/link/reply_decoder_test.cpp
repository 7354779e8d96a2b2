/*
 * Checks that DecodeReply turns one unit's raw reply payload into a DecodedReply, and that
 * StoreReply writes it into one row of DataRows. The fixture seeds row kRow with 7s, so each test
 * can see which columns a decode overwrites and which it leaves standing. Plain replies are judged
 * by their length. Enhanced replies are chosen by their status byte and then walked block by
 * block. Later tests cover the light controller's own lengths, failed exchanges and the live and
 * reading row numbers that UnitRow gives.
 */
#include "protocol/link/reply_decoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/link/addresses.h"
#include "protocol/link/data_rows.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"

namespace krv::link {
namespace {

using testing::Hex;

// Unit 2's reading row: 2 + 128, the mapping that the UnitRow test at the end checks.
constexpr int64_t kRow = 130;

// Concatenates `times` copies of `bytes`; a count of 0 gives an empty string.
std::string Repeat(std::string_view bytes, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out.append(bytes);
  return out;
}

// An enhanced payload: status byte, the unused byte, then type byte and body of each block.
std::string Enhanced(uint8_t status, const std::vector<std::pair<uint8_t, std::string>>& blocks) {
  // Block type bytes start at offset 2, after the status byte and the zero byte; the format test
  // relies on this when it writes its type byte at payload[2].
  std::string payload{static_cast<char>(status), '\0'};
  for (const auto& [type, body] : blocks) {
    payload.push_back(static_cast<char>(type));
    payload.append(body);
  }
  return payload;
}

class DecodeReplyTest : public ::testing::Test {
 protected:
  // Leaves stale values and counts behind, as an earlier reply would.
  void SetUp() override {
    // Column 0 is filled too, so a count of 0 after a decode proves the decoder wrote it rather
    // than left it.
    for (auto* rows : {&s.DataCounts, &s.DataMoves, &s.DataLatency}) (*rows)[kRow].fill(7);
    s.DataDwell[kRow].fill(7);
    s.DataRest[kRow].fill(7);
    s.DataPosition[kRow].fill(7);
  }
  // Decodes the payload of unit 2's reply and stores it in its reading row.
  void Decode(std::string_view payload) { StoreReply(s, DecodeReply(2, kRow, payload)); }
  // Column 0 of each array holds its value count; the order here (moves before counts) is the
  // order every expected array in these tests is written in.
  std::array<int64_t, 6> Counts() const {
    return {s.DataMoves[kRow][0], s.DataCounts[kRow][0], s.DataDwell[kRow][0],
            s.DataRest[kRow][0],  s.DataPosition[kRow][0], s.DataLatency[kRow][0]};
  }
  bool Flag() const { return s.EnhancedDataRcvdFlag[kRow]; }
  int64_t Status() const { return s.MonitorStatus[kRow]; }

  DataRows s;
};

// Every count column reads 0. Columns past 0 still hold SetUp's 7s.
constexpr std::array<int64_t, 6> kNoCounts{};

// A one-byte payload yields only a status; the numeric codes 23 and 38 are simply what the decoder
// is expected to return for those bytes.
TEST_F(DecodeReplyTest, SingleStatusByteGivesItsCodeAndNoValues) {
  const std::pair<const char*, int64_t> cases[] = {
      {"F1", StatusPowerOnReset}, {"F0", 23}, {"FF", 38}, {"B0", StatusOnlyOther}, {"00", StatusOnlyOther}};
  for (const auto& [byte, status] : cases) {
    // Re-seeds the row, because the loop runs inside one fixture instance.
    SetUp();
    // Set beforehand, so the check below shows that a one-byte reply clears the enhanced flag.
    s.EnhancedDataRcvdFlag[kRow] = true;
    Decode(Hex(byte));
    EXPECT_EQ(Status(), status) << byte;
    EXPECT_FALSE(Flag()) << byte;
    EXPECT_EQ(Counts(), kNoCounts) << byte;
    EXPECT_EQ(s.DataCounts[kRow][1], 7) << "values behind the counts stay";
  }
}

// Accepted plain lengths are 2, 10, 33 and 65 bytes, giving 1, 9, 32 and 32 values after the
// status byte; 65 bytes means 32 values of two bytes each.
TEST_F(DecodeReplyTest, PlainLengthsFillTheCounts) {
  Decode(Hex("00 05"));  // light controller: outlets 1 and 3 on
  EXPECT_EQ(s.DataCounts[kRow][0], 1);
  EXPECT_EQ(s.DataCounts[kRow][1], 5);

  // Ten bytes: the status byte, then nine single-byte values, which land in columns 1 to 9.
  Decode(Hex("00 01 02 03 04 05 06 07 08 FF"));
  EXPECT_EQ(s.DataCounts[kRow][0], 9);
  EXPECT_EQ(s.DataCounts[kRow][1], 1);
  EXPECT_EQ(s.DataCounts[kRow][9], 255);

  std::string levels = Hex("00");
  // 32 level bytes, valued 101 to 132, follow the status byte, so column k should read k + 100.
  for (int k = 1; k <= 32; ++k) levels.push_back(static_cast<char>(k + 100));
  Decode(levels);
  EXPECT_EQ(s.DataCounts[kRow][0], 32);
  EXPECT_EQ(s.DataCounts[kRow][1], 101);
  EXPECT_EQ(s.DataCounts[kRow][32], 132);

  // Counts: 16 bits each, high byte first.
  const std::string counts = Hex("00") + Hex("01 02") + Repeat(Hex("00 00"), 30) + Hex("FF FF");
  // The first pair 01 02 gives 0x0102 = 258, and the last pair FF FF gives 65535.
  Decode(counts);
  EXPECT_EQ(s.DataCounts[kRow][0], 32);
  EXPECT_EQ(s.DataCounts[kRow][1], 258);
  EXPECT_EQ(s.DataCounts[kRow][2], 0);
  EXPECT_EQ(s.DataCounts[kRow][32], 65535);
  EXPECT_EQ(Status(), StatusGood);
  EXPECT_FALSE(Flag());
  // Arrays a plain reply does not fill get a count of 0.
  EXPECT_EQ(s.DataMoves[kRow][0], 0);
}

// Each length sits next to an accepted one or is empty; 66 zero bytes is refused because status 0
// does not make the reply enhanced.
TEST_F(DecodeReplyTest, UnlistedPlainLengthsAreBadLength) {
  for (size_t length : {0, 3, 9, 11, 32, 34, 64, 66, 200}) {
    SetUp();
    Decode(std::string(length, '\0'));
    EXPECT_EQ(Status(), StatusBadLength) << length;
    EXPECT_EQ(Counts(), kNoCounts) << length;
  }
}

// One status byte and length, the expected enhanced flag, and the expected status code.
struct FormatCase {
  uint8_t status;
  size_t length;
  bool enhanced;
  int64_t code;
};

// The status byte alone does not fix the format: 0xD2 is plain at 65 bytes and enhanced at 66. The
// low bits 0x0C give light-on under 0xBC, but plain good under 0xDC and 0x0C.
TEST_F(DecodeReplyTest, StatusByteDecidesFormatAndLightStatus) {
  const FormatCase cases[] = {
      {0xB2, 1, true, StatusGood},          {0xBA, 1, true, StatusGoodLightOff},
      {0xBE, 1, true, StatusGoodLightOn},   {0xC2, 1, true, StatusGood},
      {0xD2, 65, false, StatusGood},        {0xD2, 66, true, StatusGood},
      {0xEA, 66, true, StatusGoodLightOff}, {0xB8, 65, false, StatusGoodLightOff},
      {0xBC, 65, false, StatusGoodLightOn}, {0xDC, 65, false, StatusGood},
      {0x0C, 65, false, StatusGood},        {0xA2, 65, false, StatusGood},
      {0xBC, 2, false, StatusGoodLightOn},
  };
  for (const FormatCase& c : cases) {
    SetUp();
    std::string payload(c.length, '\0');
    payload[0] = static_cast<char>(c.status);
    // 0xEE is no block type, so an enhanced reply takes no block, and a 65-byte plain reply still
    // reads as 32 counts.
    if (c.length > 2) payload[2] = static_cast<char>(0xEE);  // no block type
    Decode(payload);
    EXPECT_EQ(Flag(), c.enhanced) << std::hex << int{c.status} << " " << std::dec << c.length;
    EXPECT_EQ(Status(), c.code) << std::hex << int{c.status} << " " << std::dec << c.length;
    // Enhanced replies fill no counts here (0). A plain two-byte reply gives 1 value, and a plain
    // 65-byte reply gives 32.
    EXPECT_EQ(s.DataCounts[kRow][0], c.enhanced ? 0 : (c.length == 2 ? 1 : 32));
  }
}

// A block body of `size` zero bytes with the given hex bytes placed at byte offsets.
std::string Body(size_t size, std::initializer_list<std::pair<size_t, const char*>> placed = {}) {
  // Placements are applied in order, so a later one overwrites any bytes it overlaps.
  std::string body(size, '\0');
  for (const auto& [offset, hex] : placed) body.replace(offset, Hex(hex).size(), Hex(hex));
  return body;
}

using RowView = const int64_t* (*)(const DataRows&);
// Each function points at row kRow of one array, so a BlockCase can name the array it checks.
const int64_t* Moves(const DataRows& s) { return s.DataMoves[kRow].data(); }
const int64_t* CountsRow(const DataRows& s) { return s.DataCounts[kRow].data(); }
const int64_t* Dwell(const DataRows& s) { return s.DataDwell[kRow].data(); }
const int64_t* Rest(const DataRows& s) { return s.DataRest[kRow].data(); }
const int64_t* Position(const DataRows& s) { return s.DataPosition[kRow].data(); }
const int64_t* Latency(const DataRows& s) { return s.DataLatency[kRow].data(); }

// A block's type and body, the array it should fill, the expected value count in column 0, and
// column/value pairs to check.
struct BlockCase {
  const char* what;
  uint8_t type;
  std::string body;
  RowView row;
  int64_t count;
  std::vector<std::pair<size_t, int64_t>> columns;  // column, value
};

// Values at the edges of every packing.
const BlockCase kBlockCases[] = {
    {"moves total, 16 bits high first", 0, Body(64, {{0, "12 34"}, {62, "FF FF"}}), Moves, 32, {{1, 0x1234}, {2, 0}, {32, 65535}}},
    {"counts total", 1, Body(64, {{2, "00 FF"}}), CountsRow, 32, {{1, 0}, {2, 255}}},
    {"moves quad 4 bits, high nibble first", 2, Body(64, {{0, "AB"}, {63, "F1"}}), Moves, 128, {{1, 10}, {2, 11}, {127, 15}, {128, 1}}},
    {"counts quad 4 bits", 3, Body(64, {{1, "0F"}}), CountsRow, 128, {{3, 0}, {4, 15}}},
    {"moves quad 6 bits", 4, Body(96, {{0, "04 20 C4"}, {93, "FF FF FF"}}), Moves, 128,
     {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {125, 63}, {126, 63}, {127, 63}, {128, 63}}},
    {"counts quad 6 bits, bits across bytes", 5, Body(96, {{3, "03 F0 3F"}}), CountsRow, 128, {{5, 0}, {6, 63}, {7, 0}, {8, 63}}},
    {"dwell 50 50 50", 6, Body(96, {{0, "32 32 32"}}), Dwell, 128, {{1, 33}, {2, 33}, {3, 33}, {4, 1}, {5, 0}, {8, 100}}},
    {"dwell 200 0 0", 6, Body(96, {{0, "C8 00 00"}}), Dwell, 128, {{1, 100}, {2, 0}, {3, 0}, {4, 0}}},
    {"dwell 60 30 5", 6, Body(96, {{0, "3C 1E 05"}}), Dwell, 128, {{1, 60}, {2, 30}, {3, 5}, {4, 5}}},
    {"dwell 34 33 34", 6, Body(96, {{0, "22 21 22"}}), Dwell, 128, {{1, 33}, {2, 32}, {3, 33}, {4, 2}}},
    {"dwell 97 97 0 in double precision", 6, Body(96, {{93, "61 61 00"}}), Dwell, 128, {{125, 49}, {126, 49}, {127, 0}, {128, 2}}},
    {"rest 8 bits, capped at 999", 7, Body(32, {{0, "F9 FA FF 01"}}), Rest, 32, {{1, 996}, {2, 999}, {3, 999}, {4, 4}, {5, 0}}},
    {"position 2 bits, low pair first", 8, Body(8, {{0, "E4 1B"}}), Position, 32,
     {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 3}, {7, 2}, {8, 1}, {32, 1}}},
    {"rest 16 bits", 9, Body(64, {{0, "03 E8"}}), Rest, 32, {{1, 1000}, {2, 0}}},
    {"position 4 bits, high nibble first", 10, Body(16, {{0, "01 23 FE DC"}}), Position, 32,
     {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 16}, {6, 15}, {7, 14}, {8, 13}, {32, 1}}},
    {"latency quad", 11, Body(128, {{0, "09"}, {127, "FE"}}), Latency, 128, {{1, 9}, {2, 0}, {128, 254}}},
    {"latency beam, slot 16 zero", 12, Body(480, {{0, "01"}, {14, "0F"}, {15, "10"}, {479, "20"}}), Latency, 512,
     {{1, 1}, {15, 15}, {16, 0}, {17, 16}, {511, 32}, {512, 0}}},
    {"moves beam", 13, Body(256, {{0, "12"}, {255, "9A"}}), Moves, 512, {{1, 1}, {2, 2}, {511, 9}, {512, 10}}},
    {"counts beam", 14, Body(256, {{1, "F0"}}), CountsRow, 512, {{3, 15}, {4, 0}}},
    {"counts quad 10 bits, high bits in the fourth byte", 160, Body(160, {{0, "10 20 30 E4 40"}, {155, "FF FF FF FF FF"}}), CountsRow, 128,
     {{1, 784}, {2, 544}, {3, 304}, {4, 64}, {125, 1023}, {128, 1023}}},
};

// Worked packings from the table. Six-bit type 4 reads "04 20 C4" as 000001 000010 000011 000100,
// giving 1 2 3 4. Two-bit position E4 (11 10 01 00) is read low pair first, and each pair plus 1
// gives 1 2 3 4. Eight-bit rest is the byte times 4, capped at 999, so F9 gives 996. Ten-bit "10
// 20 30 E4 40" uses three low bytes, then a byte of high pairs read from the top down, then the
// fourth low byte, giving 0x310 = 784 and 0x040 = 64.
TEST_F(DecodeReplyTest, EveryBlockTypeUnpacksItsBody) {
  for (const BlockCase& c : kBlockCases) {
    SetUp();
    // 0xB2 is the enhanced status byte that decodes as plain good.
    Decode(Enhanced(0xB2, {{c.type, c.body}}));
    const int64_t* row = c.row(s);
    EXPECT_EQ(row[0], c.count) << c.what;
    for (const auto& [column, value] : c.columns) EXPECT_EQ(row[column], value) << c.what << " column " << column;
    EXPECT_TRUE(Flag()) << c.what;
    EXPECT_EQ(Status(), StatusGood) << c.what;
  }
}

// All sixteen blocks in ascending order, each body filled with one byte value.
std::vector<std::pair<uint8_t, std::string>> FullSet() {
  // Body sizes per type. Together with the 16 type bytes and the two leading bytes they total
  // 1962, the size asserted below.
  const std::pair<uint8_t, size_t> sizes[] = {{0, 64},  {1, 64},   {2, 64},   {3, 64},   {4, 96},   {5, 96},
                                              {6, 96},  {7, 32},   {8, 8},    {9, 64},   {10, 16},  {11, 128},
                                              {12, 480}, {13, 256}, {14, 256}, {160, 160}};
  std::vector<std::pair<uint8_t, std::string>> blocks;
  for (const auto& [type, size] : sizes) blocks.push_back({type, std::string(size, '\x11')});
  return blocks;
}

TEST_F(DecodeReplyTest, FullSetFillsEveryArrayAndLaterBlocksOverwrite) {
  const std::string payload = Enhanced(0xBE, FullSet());
  ASSERT_EQ(payload.size(), 1962u);
  Decode(payload + std::string(200, '\x05'));  // bytes past the set are ignored
  // Moves: 0, 2, 4, 13 in turn; counts: 1, 3, 5, 14, then 160 sets 128 values.
  EXPECT_EQ(Counts(), (std::array<int64_t, 6>{512, 128, 128, 32, 32, 512}));
  // The moves beam reads 256 bytes of 0x11 as 512 nibbles, each 1.
  EXPECT_EQ(s.DataMoves[kRow][512], 1);
  EXPECT_EQ(s.DataCounts[kRow][1], 0x11 + 256 * 0);   // 10-bit: low 0x11, high bits 00
  EXPECT_EQ(s.DataCounts[kRow][4], 0x11 + 256 * 1);   // 0x11 = 00 01 00 01: quadrant 4 gets 1
  EXPECT_EQ(s.DataCounts[kRow][512], 1);              // left by the beam block
  EXPECT_EQ(s.DataRest[kRow][1], 0x1111);             // 16-bit rest after 8-bit rest
  // A position nibble of 1 reads as 1 + 1 = 2, as "01 23" gives 1 2 3 4 in the table.
  EXPECT_EQ(s.DataPosition[kRow][1], 2);              // 4-bit positions after 2-bit ones
  // In the beam layout, column 16 gets no body byte (byte 15 lands in column 17), so it reads 0
  // even when every byte is 0x11.
  EXPECT_EQ(s.DataLatency[kRow][16], 0);
  EXPECT_EQ(Status(), StatusGoodLightOn);
}

TEST_F(DecodeReplyTest, WalkStopsQuietlyAtTheFirstBlockItCannotTake) {
  // Out of order: type 1 is taken, type 0 and all after it are not.
  Decode(Enhanced(0xB2, {{1, Body(64, {{0, "00 05"}})}, {0, Body(64)}, {7, Body(32)}}));
  // Type 1 fills counts with 32 values, and type 0, coming after it, stops the walk.
  EXPECT_EQ(Counts(), (std::array<int64_t, 6>{0, 32, 0, 0, 0, 0}));
  EXPECT_EQ(s.DataCounts[kRow][1], 5);
  EXPECT_EQ(Status(), StatusGood);

  // Repeated type.
  SetUp();
  // The second type 7 is refused, so the type 8 block after it is never reached: position stays at
  // count 0.
  Decode(Enhanced(0xBA, {{7, Body(32)}, {7, Body(32)}, {8, Body(8)}}));
  EXPECT_EQ(Counts(), (std::array<int64_t, 6>{0, 0, 0, 32, 0, 0}));
  // The light status still comes from the status byte 0xBA, whatever the walk took.
  EXPECT_EQ(Status(), StatusGoodLightOff);

  // Unknown type first.
  SetUp();
  Decode(Enhanced(0xB2, {{15, Body(64)}, {0, Body(64)}}));
  EXPECT_EQ(Counts(), kNoCounts);
  // The flag is set by the status byte even though no block was taken.
  EXPECT_TRUE(Flag());

  // A latency-beam body one byte short: neither it nor anything after it.
  SetUp();
  std::string cut = Enhanced(0xB2, {{11, Body(128)}, {12, Body(480)}});
  // Dropping one byte leaves the type 12 body 479 bytes long.
  cut.pop_back();
  Decode(cut);
  EXPECT_EQ(Counts(), (std::array<int64_t, 6>{0, 0, 0, 0, 0, 128}));
  // Column 129 keeps SetUp's 7, so the short beam block wrote nothing into the row.
  EXPECT_EQ(s.DataLatency[kRow][129], 7);

  // The body exactly fits: taken.
  SetUp();
  Decode(Enhanced(0xB2, {{12, Body(480)}}));
  EXPECT_EQ(s.DataLatency[kRow][0], 512);
}

// After a 512-value beam, a plain 32-value reply rewrites columns 0 to 32 only; columns 33 to 512
// keep the nibble 3 from the 0x33 bytes.
TEST_F(DecodeReplyTest, FewerValuesLeaveOlderColumnsBehindTheCount) {
  Decode(Enhanced(0xB2, {{14, std::string(256, '\x33')}}));
  ASSERT_EQ(s.DataCounts[kRow][0], 512);
  Decode(Hex("00") + std::string(64, '\0'));
  EXPECT_EQ(s.DataCounts[kRow][0], 32);
  EXPECT_EQ(s.DataCounts[kRow][1], 0);
  EXPECT_EQ(s.DataCounts[kRow][33], 3);
  EXPECT_EQ(s.DataCounts[kRow][512], 3);
  EXPECT_FALSE(Flag());
}

// `before` is a default DataRows. SetUp touched only kRow, so the rows next to it must still match
// it after a full enhanced decode.
TEST_F(DecodeReplyTest, OnlyTheGivenRowIsWritten) {
  DataRows before;
  Decode(Enhanced(0xB2, FullSet()));
  for (int64_t row : {kRow - 1, kRow + 1}) {
    EXPECT_EQ(s.DataCounts[row], before.DataCounts[row]);
    EXPECT_EQ(s.MonitorStatus[row], 0);
    EXPECT_FALSE(s.EnhancedDataRcvdFlag[row]);
  }
}

// A DecodedReply holds each array as count then values, and leaves empty any array the reply did
// not fill.
TEST(DecodedReplyValue, CarriesUnitRowStatusAndOnlyTheArraysTheReplyFilled) {
  const DecodedReply plain = DecodeReply(7, 135, Hex("00 01 02 03 04 05 06 07 08 09"));
  EXPECT_EQ(plain.unit, 7);
  EXPECT_EQ(plain.row, 135);
  EXPECT_EQ(plain.status, StatusGood);
  EXPECT_TRUE(plain.decoded);
  EXPECT_FALSE(plain.typedData);
  // The count 9 comes first, then the nine bytes after the status byte.
  EXPECT_EQ(plain.DataCounts, (ReplyArray{9, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(plain.DataMoves.empty());
  EXPECT_EQ(RowValues(plain.DataMoves)[0], 0) << "an array the reply did not fill reads as count 0";

  // Rest byte 0x19 = 25, times 4, gives 100.
  const DecodedReply typed = DecodeReply(7, 135, Enhanced(0xBE, {{7, Body(32, {{0, "19"}})}}));
  EXPECT_EQ(typed.status, StatusGoodLightOn);
  EXPECT_TRUE(typed.typedData);
  // 33 entries: the count and 32 values.
  ASSERT_EQ(typed.DataRest.size(), 33u);
  EXPECT_EQ(typed.DataRest[0], 32);
  EXPECT_EQ(typed.DataRest[1], 100);
  EXPECT_TRUE(typed.DataCounts.empty());
}

// The light controller has three replies: a status byte alone, its on-bits,
// its ramp status. A payload of another length from it is none of them, even
// one that a monitor's counts or levels would fill, typed blocks included.
TEST(LightControllerReply, OnlyItsOwnLengthsAreDecoded) {
  // 65 bytes: a monitor's counts length, which the light controller must refuse.
  const std::string counts = Hex("00") + Repeat(Hex("00 01"), 32);
  const struct {
    const char* name;
    std::string payload;
    int64_t status;
    ReplyArray values;
  } cases[] = {
      {"status byte alone", Hex("F1"), StatusPowerOnReset, {}},
      {"on-bits", Hex("00 11"), StatusGood, {1, 0x11}},
      {"ramp status", Hex("00 11 01 02 03 04 05 06 07 08"), StatusGood, {9, 0x11, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"levels length", Repeat(Hex("01"), 33), StatusBadLength, {}},
      {"counts length", counts, StatusBadLength, {}},
      {"typed blocks", Enhanced(0xB2, {{7, Body(32, {{0, "19"}})}}), StatusBadLength, {}},
      {"empty", "", StatusBadLength, {}},
  };
  for (const auto& c : cases) {
    // 253 is the light controller's reading row, as the UnitRow test below shows.
    const DecodedReply reply = DecodeReply(kLightControllerAddress, 253, c.payload);
    EXPECT_EQ(reply.status, c.status) << c.name;
    EXPECT_EQ(reply.DataCounts, c.values) << c.name;
    EXPECT_FALSE(reply.typedData) << c.name;
  }
  // The same payload is good from unit 2, so the unit address alone makes the difference.
  EXPECT_EQ(DecodeReply(2, kRow, counts).status, StatusGood) << "a monitor's counts";
}

// A failed exchange leaves its status and nothing else in the row.
TEST(DecodedReplyValue, FailedReplyStoresOnlyItsStatus) {
  // Stale count and flag are planted, so the test can show that StoreReply leaves them alone for a
  // failed reply.
  DataRows rows;
  rows.DataCounts[135][0] = 32;
  rows.EnhancedDataRcvdFlag[135] = true;
  StoreReply(rows, FailedReply(7, 135, StatusNoResponse));
  EXPECT_EQ(rows.MonitorStatus[135], StatusNoResponse);
  EXPECT_EQ(rows.DataCounts[135][0], 32);
  EXPECT_TRUE(rows.EnhancedDataRcvdFlag[135]);
}

// The live view reads row m, the reading row m + 128.
TEST(UnitRow, LiveAndReadingCopies) {
  // The reading copy is the unit number plus 128; the live copy is the unit number itself.
  EXPECT_EQ(UnitRow(7, RowCopy::Live), 7);
  EXPECT_EQ(UnitRow(7, RowCopy::Reading), 135);
  EXPECT_EQ(UnitRow(kLightControllerAddress, RowCopy::Reading), 253);
}

}  // namespace
}  // namespace krv::link
