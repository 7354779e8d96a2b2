/*
 * Checks LeadingNumber. It skips leading blanks, reads an optional sign and digits, and stops at
 * the first other character. The result is truncated toward zero, is 0 when no digit comes first,
 * and is clamped at plus or minus the int64_t maximum.
 */
#include "protocol/time/text_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace krv {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfATextTruncated) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const std::pair<const char*, int64_t> cases[] = {
      {"1800", 1800},       {"  1800.9 s", 1800}, {"-0.5", 0},      {"-12.7", -12},
      {"+5", 5},            {"\t7", 7},           {"", 0},          {"-", 0},
      {"abc 12", 0},        {"1e3", 1},           {".5", 0},        {"9223372036854775807", kMax},
      {"18446744073709551621", kMax},             {"-99999999999999999999", -kMax},
  };
  // The text is printed in quotes on failure, so blank and empty inputs can be told apart.
  for (const auto& [text, number] : cases) EXPECT_EQ(LeadingNumber(text), number) << '"' << text << '"';
}

}  // namespace
}  // namespace krv
