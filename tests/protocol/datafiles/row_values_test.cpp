/*
 * Checks the functions that turn one data array into the 32 tube values of a row. Each array holds
 * its value count in slot 0 and its values from slot 1. The count picks the layout: 32 totals, 128
 * quadrant values (4 per tube) or 512 beam values (16 per tube). A count a function does not
 * handle gives zeros, never the values still stored in the slots. The parameterised cases place
 * values in tube 2 and check that its neighbours stay 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "protocol/datafiles/row_values.h"
#include "protocol/datafiles/row_test_data.h"
#include "support/param_name.h"

namespace krv::datafiles {
namespace {

using testdata::ArrayRow;
using testdata::Tubes;

// The second argument selects the light-controller layouts: counts of 1 and 9 mean something only
// with it, while 32 totals read the same either way.
TEST(CountsRowValues, PlainAndLightControllerLayouts) {
  std::vector<int64_t> counts = ArrayRow(513, 32);
  for (int k = 1; k <= 32; ++k) counts[k] = 1000 + k;
  TubeValues all{};
  for (int k = 0; k < 32; ++k) all[k] = 1001 + k;
  EXPECT_EQ(CountsRowValues(counts, false), all);
  EXPECT_EQ(CountsRowValues(counts, true), all);

  std::vector<int64_t> outlets = ArrayRow(513, 1);
  outlets[1] = 5;  // outlets 1 and 3 on
  // Bit 0 of the value becomes tube 1, bit 2 tube 3.
  EXPECT_EQ(CountsRowValues(outlets, true), Tubes({1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(CountsRowValues(outlets, false), Tubes({}));

  std::vector<int64_t> ramp = ArrayRow(513, 9);
  const int64_t bytes[] = {19, 1, 2, 3, 4, 0, 255, 255, 0};  // flag in bit 4, then four words
  std::copy(std::begin(bytes), std::end(bytes), ramp.begin() + 1);
  // 19 sets bits 0, 1 and 4: tubes 1 and 2 read 1, and bit 4 shows only as the 2 in tube 7. Each
  // byte pair is read high byte first, so 1, 2 gives 258 and 255, 0 gives 65280.
  EXPECT_EQ(CountsRowValues(ramp, true), Tubes({1, 1, 0, 0, 0, 0, 2, 258, 772, 255, 65280}));
  ramp[1] = 0;
  // With the flag bit clear, tube 7 reads 1, not 0.
  EXPECT_EQ(CountsRowValues(ramp, true), Tubes({0, 0, 0, 0, 0, 0, 1, 258, 772, 255, 65280}));
  EXPECT_EQ(CountsRowValues(ramp, false), Tubes({}));

  // A failed reading, or typed counts at a finer resolution: zeros.
  for (const int64_t n : {0, 128, 512}) {
    // Count 0 is a failed reading, and 128 or 512 values are not totals, so the filled slots are
    // ignored.
    counts[0] = n;
    EXPECT_EQ(CountsRowValues(counts, false), Tubes({})) << n;
  }
}

// Tube 2 of a 512-value row: beams 1..16 hold the given values.
std::vector<int64_t> BeamRow(const std::vector<int64_t>& beams, size_t columns = 513) {
  std::vector<int64_t> row = ArrayRow(columns, 512);
  // Tube 2's beams follow tube 1's 16 slots, from slot 17.
  for (size_t b = 0; b < beams.size(); ++b) row[16 + 1 + b] = beams[b];
  return row;
}

// Tube 2 of a 128-value row: quadrants 1..4 hold the given values.
std::vector<int64_t> QuadRow(const std::vector<int64_t>& quadrants, size_t columns = 513) {
  std::vector<int64_t> row = ArrayRow(columns, 128);
  // Tube 2's quadrants follow tube 1's four slots, from slot 5.
  for (size_t q = 0; q < quadrants.size(); ++q) row[4 + 1 + q] = quadrants[q];
  return row;
}

struct TubeCase {
  const char* name;
  std::vector<int64_t> row;
  // Tube 2's value in MT, M12, M34, M1, M2, M3, M4.
  std::array<int64_t, 7> expected;
};

void PrintTo(const TubeCase& c, std::ostream* os) { *os << c.name; }

class MovesAndCountsZones : public ::testing::TestWithParam<TubeCase> {};

TEST_P(MovesAndCountsZones, TotalHalvesAndQuadrantsOfATube) {
  const TubeCase& c = GetParam();
  const std::array<TubeValues, 7> rows = {TotalValues(c.row),        ZoneValues(c.row, kHalf12),
                                          ZoneValues(c.row, kHalf34), ZoneValues(c.row, Quadrant(1)),
                                          ZoneValues(c.row, Quadrant(2)), ZoneValues(c.row, Quadrant(3)),
                                          ZoneValues(c.row, Quadrant(4))};
  // Tube 2 sits at index 1; indexes 0 and 2, tubes 1 and 3, must stay 0.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][1], c.expected[i]) << "row " << i;
    EXPECT_EQ(rows[i][0], 0) << "row " << i;
    EXPECT_EQ(rows[i][2], 0) << "row " << i;
  }
}

// Quadrant 1 takes beams 1 to 4 and quadrant 4 beams 12 to 15, beam 8 is split between quadrants 2
// and 3 with an odd unit going to 3, and beam 16 counts only in the total. With 15 in beams 1 to
// 15: Q1 60, Q2 45+7=52, Q3 8+45=53, Q4 60, halves 112 and 113, total 225.
INSTANTIATE_TEST_SUITE_P(
    Rows, MovesAndCountsZones,
    ::testing::Values(
        TubeCase{"CentreBeamOddUnitGoesRight", BeamRow({0, 0, 0, 0, 0, 0, 0, 5}), {5, 2, 3, 0, 2, 3, 0}},
        TubeCase{"CentreBeamEven", BeamRow({0, 0, 0, 0, 0, 0, 0, 4}), {4, 2, 2, 0, 2, 2, 0}},
        TubeCase{"CentreBeamOne", BeamRow({0, 0, 0, 0, 0, 0, 0, 1}), {1, 0, 1, 0, 0, 1, 0}},
        TubeCase{"Beam16OnlyInTotal", BeamRow({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}),
                 {3, 0, 0, 0, 0, 0, 0}},
        TubeCase{"AllBeams15", BeamRow(std::vector<int64_t>(15, 15)), {225, 112, 113, 60, 52, 53, 60}},
        TubeCase{"TotalsAreNotCapped", BeamRow(std::vector<int64_t>(16, 65535)),
                 {16 * 65535, 7 * 65535 + 32767, 7 * 65535 + 32768, 4 * 65535, 3 * 65535 + 32767,
                  3 * 65535 + 32768, 4 * 65535}},
        TubeCase{"Quadrants", QuadRow({10, 20, 30, 40}), {100, 30, 70, 10, 20, 30, 40}},
        TubeCase{"ThirtyTwoValuesOnlyInTotal", [] {
                   std::vector<int64_t> row = ArrayRow(513, 32);
                   row[2] = 77;
                   return row;
                 }(),
                 {77, 0, 0, 0, 0, 0, 0}},
        TubeCase{"NoBlock", [] {
                   std::vector<int64_t> row = BeamRow(std::vector<int64_t>(16, 9));
                   row[0] = 0;  // values of an earlier reply stay behind a zero count
                   return row;
                 }(),
                 {0, 0, 0, 0, 0, 0, 0}},
        TubeCase{"LightControllerCounts", [] {
                   // Nine values is the light-controller layout, which TotalValues and ZoneValues
                   // do not read.
                   std::vector<int64_t> row = ArrayRow(513, 9);
                   row[2] = 7;
                   return row;
                 }(),
                 {0, 0, 0, 0, 0, 0, 0}}),
    krv::testing::ParamName());

struct DwellLatencyCase {
  const char* name;
  // DwellValues or LatencyValues, each mapping a row and a zone to tube values.
  std::function<TubeValues(Values, Zone)> rows;
  std::vector<int64_t> row;
  // Tube 2's value in the 12, 34, 1, 2, 3, 4 rows.
  std::array<int64_t, 6> expected;
};

void PrintTo(const DwellLatencyCase& c, std::ostream* os) { *os << c.name; }

class DwellAndLatency : public ::testing::TestWithParam<DwellLatencyCase> {};

TEST_P(DwellAndLatency, HalvesAndQuadrantsOfATube) {
  const DwellLatencyCase& c = GetParam();
  // These kinds have half and quadrant rows only, no total row.
  const std::array<Zone, 6> zones = {kHalf12, kHalf34, Quadrant(1), Quadrant(2), Quadrant(3), Quadrant(4)};
  for (size_t i = 0; i < zones.size(); ++i) {
    const TubeValues values = c.rows(c.row, zones[i]);
    EXPECT_EQ(values[1], c.expected[i]) << "row " << i;
    EXPECT_EQ(values[0], 0) << "row " << i;
  }
}

std::vector<int64_t> Beams1To15() {
  std::vector<int64_t> beams;
  for (int b = 1; b <= 15; ++b) beams.push_back(b);
  return beams;
}

// Dwell sums quadrants into halves like counts but needs 128 values. Latency takes one value per
// zone instead of a sum: beams 1, 5, 11 and 15 for the quadrants, beams 1 and 15 for the halves,
// and quadrants 1 and 4 for the halves of a 128-value row.
INSTANTIATE_TEST_SUITE_P(
    Rows, DwellAndLatency,
    ::testing::Values(
        DwellLatencyCase{"DwellQuadrants", DwellValues, QuadRow({10, 20, 30, 40}, 129), {30, 70, 10, 20, 30, 40}},
        DwellLatencyCase{"DwellWithoutBlock", DwellValues, [] {
                           std::vector<int64_t> row = QuadRow({10, 20, 30, 40}, 129);
                           row[0] = 0;
                           return row;
                         }(),
                         {0, 0, 0, 0, 0, 0}},
        DwellLatencyCase{"DwellOf32Values", DwellValues, [] {
                           std::vector<int64_t> row = QuadRow({10, 20, 30, 40}, 129);
                           row[0] = 32;
                           return row;
                         }(),
                         {0, 0, 0, 0, 0, 0}},
        DwellLatencyCase{"LatencyOuterBeams", LatencyValues, BeamRow(Beams1To15()), {1, 15, 1, 5, 11, 15}},
        DwellLatencyCase{"LatencyInnerBeamsUnused", LatencyValues, BeamRow({0, 7, 8, 9}), {0, 0, 0, 0, 0, 0}},
        DwellLatencyCase{"LatencyOuterQuadrantsNotSums", LatencyValues, QuadRow({10, 20, 30, 40}),
                         {10, 40, 10, 20, 30, 40}},
        DwellLatencyCase{"LatencyOf32Values", LatencyValues, [] {
                           // 32 totals give no latency zone.
                           std::vector<int64_t> row = BeamRow(Beams1To15());
                           row[0] = 32;
                           return row;
                         }(),
                         {0, 0, 0, 0, 0, 0}}),
    krv::testing::ParamName());

TEST(PositionAndRestValues, LimitsPositionsAndCopiesRest) {
  std::vector<int64_t> position = ArrayRow(33, 32);
  // Positions are held to 1..15: 0 rises to 1, 16 falls to 15, and the tubes left at 0 read 1.
  const int64_t positions[] = {0, 1, 7, 15, 16};
  std::copy(std::begin(positions), std::end(positions), position.begin() + 1);
  TubeValues limited{};
  limited.fill(1);
  limited[2] = 7;
  limited[3] = 15;
  limited[4] = 15;
  EXPECT_EQ(PositionValues(position), limited);

  std::vector<int64_t> rest = ArrayRow(33, 32);
  rest[1] = 999;
  rest[32] = 65535;
  // Rest values are copied unchanged, 65535 included, with no limit.
  EXPECT_EQ(RestValues(rest)[0], 999);
  EXPECT_EQ(RestValues(rest)[31], 65535);
  EXPECT_EQ(RestValues(rest)[1], 0);

  // No block of the kind: zeros, not the lower position limit.
  position[0] = 0;
  rest[0] = 0;
  EXPECT_EQ(PositionValues(position), Tubes({}));
  EXPECT_EQ(RestValues(rest), Tubes({}));
}

TEST(BeamPairValues, CopiesTwoTubesOfBeamsOnlyAt512Values) {
  std::vector<int64_t> row = ArrayRow(513, 512);
  // Each slot holds its own index, so the expected values name the slots copied.
  for (int c = 1; c <= 512; ++c) row[c] = c;
  TubeValues first{};
  TubeValues last{};
  for (int k = 0; k < 32; ++k) {
    first[k] = 1 + k;
    last[k] = 481 + k;
  }
  EXPECT_EQ(BeamPairValues(row, 1), first);
  // The second argument is the first tube of the pair: 1 copies slots 1 to 32 (tubes 1 and 2), and
  // 31 copies slots 481 to 512 (tubes 31 and 32).
  EXPECT_EQ(BeamPairValues(row, 31), last);
  for (const int64_t n : {128, 32, 0}) {
    row[0] = n;
    EXPECT_EQ(BeamPairValues(row, 31), Tubes({})) << n;
  }
}

}  // namespace
}  // namespace krv::datafiles
