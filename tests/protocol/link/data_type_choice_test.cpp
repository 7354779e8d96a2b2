/*
 * Checks how the chosen data kinds and resolutions become a monitor command. SaveCodes gives the
 * space-separated codes, BlockMask the 16-bit mask, and MonitorControlArguments the argument
 * bytes. UplinkDelaySeconds and UplinkDelayText give the estimated delay. Squares builds a
 * DataChoice from letters so that each case reads as the ticked squares.
 */
#include <gtest/gtest.h>

#include "protocol/link/data_type_choice.h"
#include "support/param_name.h"

namespace krv::link {
namespace {

// Squares from a text: M C D L R P for the kinds, T H Q B for the resolutions.
DataChoice Squares(std::string_view on) {
  DataChoice c;
  for (const char square : on) {
    switch (square) {
      case 'M': c.moves = true; break;
      case 'C': c.counts = true; break;
      case 'D': c.dwell = true; break;
      case 'L': c.latency = true; break;
      case 'R': c.rest = true; break;
      case 'P': c.position = true; break;
      case 'T': c.total = true; break;
      case 'H': c.half = true; break;
      case 'Q': c.quad = true; break;
      case 'B': c.beam = true; break;
      // An unknown letter marks the test failed instead of being ignored, so a mistyped case
      // cannot pass unnoticed.
      default: ADD_FAILURE() << square;
    }
  }
  return c;
}

struct ChoiceCase {
  const char* squares;
  const char* codes;
  uint16_t mask;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << (*c.squares ? c.squares : "no squares"); }

class SquaresToCommand : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SquaresToCommand, CodesAndMask) {
  const DataChoice choice = Squares(GetParam().squares);
  EXPECT_EQ(SaveCodes(choice), GetParam().codes);
  EXPECT_EQ(BlockMask(choice), GetParam().mask);
}

// The codes depend on the mix. Resolutions alone give nothing, and moves alone fall to MT. D and L
// together give halves, while D with T or B gives no code yet still sets mask bits. LB gives LBOE
// but LT nothing, and R and P give Rt and Pn.
INSTANTIATE_TEST_SUITE_P(
    Choices, SquaresToCommand,
    ::testing::Values(ChoiceCase{"", "", 0}, ChoiceCase{"THQB", "", 0}, ChoiceCase{"M", "MT", 0x0001},
                      ChoiceCase{"C", "CT", 0x0002}, ChoiceCase{"MCH", "M12 M34 C12 C34", 0x0030},
                      ChoiceCase{"MTQB", "MT M1 M2 M3 M4 MBOE", 0x2010}, ChoiceCase{"MB", "MBOE", 0x2000},
                      ChoiceCase{"DT", "", 0x0040}, ChoiceCase{"DB", "", 0x0040},
                      ChoiceCase{"LB", "LBOE", 0x1000}, ChoiceCase{"LT", "", 0x0800},
                      ChoiceCase{"DL", "D12 D34 L12 L34", 0x0840}, ChoiceCase{"RP", "Rt Pn", 0x0780},
                      ChoiceCase{"MCDLRPTHQB",
                                 "MT M12 M34 M1 M2 M3 M4 MBOE CT C12 C34 C1 C2 C3 C4 CBOE D12 D34 D1 D2 D3 D4 "
                                 "L12 L34 L1 L2 L3 L4 LBOE Rt Pn",
                                 0x77F0}),
    krv::testing::ParamName());

TEST(MonitorControlArguments, ZeroThenMaskHighByteFirst) {
  // The expected literal holds zero bytes, so it is built with an explicit length of 3; a plain C
  // string would end at the first zero.
  EXPECT_EQ(MonitorControlArguments(0x0003), std::string("\x00\x00\x03", 3));
  EXPECT_EQ(MonitorControlArguments(0x77F0), std::string("\x00\x77\xF0", 3));
}

TEST(UplinkDelay, EstimateAndText) {
  const struct {
    const char* squares;
    const char* text;
  } cases[] = {{"", "0.7"}, {"C", "0.7"}, {"MCQ", "1.8"}, {"MCB", "4.5"}, {"MCDLRPB", "10.0"}, {"DLRP", "2.8"}};
  for (const auto& c : cases) {
    EXPECT_EQ(UplinkDelayText(UplinkDelaySeconds(Squares(c.squares)), '.'),
              std::string("Uplink delay: ") + c.text + " sec")
        << c.squares;
  }
  // The separator argument picks the decimal mark, so ',' renders 0.7 as 0,7.
  EXPECT_EQ(UplinkDelayText(UplinkDelaySeconds(Squares("")), ','), "Uplink delay: 0,7 sec");
}

}  // namespace
}  // namespace krv::link
