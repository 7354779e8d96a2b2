#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace krv::testing {

// The text as a valid gtest name: letters, digits and '_' kept, a '-' starting
// a number written "minus", any other run of characters one '_' between words,
// and "Empty" for a text with no word. Texts differing only in punctuation give
// one name; gtest then stops at start-up, naming the repeated test.
std::string TestName(std::string_view text);

// Names each case of a parameterised suite after the case's PrintTo, so that
// test lists and results say which case is meant.
struct ParamName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return TestName(::testing::PrintToString(info.param));
  }
};

}  // namespace krv::testing
