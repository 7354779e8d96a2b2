/*
 * Tests OutletBoxColors, which colours the six outlet boxes from a controller status and an
 * on-bits byte. Only status 1 reads the bits, with bit k colouring box k + 1 as kOutletOn or
 * kOutletOff. Every other status shown paints all six boxes one colour and ignores the bits.
 */
#include "protocol/lights/outlet_status.h"

#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/param_name.h"

namespace krv::lights {
namespace {

// Short aliases keep each expected row of six colours on one line.
constexpr ui::Color O = kOutletOn, B = kOutletOff;

struct StatusCase {
  int64_t status, bits;
  std::array<ui::Color, kOutletCount> want;
};

// Shows the bits as a single hex byte so that a failing case can be told apart.
void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << "status " << c.status << " bits " << testing::ToHex(std::string(1, static_cast<char>(c.bits)));
}

class OutletStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(OutletStatusTest, ColoursEveryBox) {
  EXPECT_EQ(OutletBoxColors(GetParam().status, GetParam().bits), GetParam().want) << "status " << GetParam().status;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutletStatusTest,
    ::testing::Values(StatusCase{1, 5, {O, B, O, B, B, B}},
                      StatusCase{1, 0x3F, {O, O, O, O, O, O}},
                      // Bits above outlet 6 show nowhere.
                      StatusCase{1, 0xC0, {B, B, B, B, B, B}},
                      StatusCase{0, 0x3F, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
                      StatusCase{24, 5, {0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00}},
                      StatusCase{50, 5, {0, 0, 0, 0, 0, 0}},
                      // Good with the light sensor flag is not StatusGood: red like any fault.
                      StatusCase{3, 5, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}},
                      StatusCase{55, 5, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv::lights
