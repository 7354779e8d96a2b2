#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// One array of a reply as a data row holds it: element 0 the value count n,
// elements 1..n the values. An array the reply did not fill is empty.
using ReplyArray = std::vector<int64_t>;

// The outcome of one exchange with a unit, as a value: the unit, the data row
// it goes to, the status code and, when the reply was decoded, the arrays it
// filled (named as the data rows they go to).
struct DecodedReply {
  int64_t unit = 0;
  int64_t row = 0;
  int64_t status = 0;
  bool decoded = false;    // false: the exchange failed, only the status is known
  bool typedData = false;  // the reply carried typed data blocks
  ReplyArray DataCounts{};
  ReplyArray DataMoves{};
  ReplyArray DataLatency{};
  ReplyArray DataDwell{};
  ReplyArray DataRest{};
  ReplyArray DataPosition{};
};

inline constexpr std::array<int64_t, 1> kNoValues{0};

// An array as a data row's reader sees it: an empty one reads as count 0.
inline std::span<const int64_t> RowValues(const ReplyArray& array) {
  return array.empty() ? std::span<const int64_t>(kNoValues) : std::span<const int64_t>(array);
}

}  // namespace krv
