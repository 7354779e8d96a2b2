#pragma once

#include <string>
#include <vector>

#include "protocol/link/data_type_choice.h"

namespace krv::screens {

inline constexpr int kDataKindLabels = 5;

// One data-kind label of the data screen: its text and its width.
struct DataKindLabel {
  std::string text;
  int width = 0;
  bool operator==(const DataKindLabel&) const = default;
};

// The labels for the kinds acquired, in their fixed order: Moves, Counts, Dwell
// and Latency 55 px wide, then rest and position sharing one 120 px label
// ("Rest", "Position" or "Rest / Position").
std::vector<DataKindLabel> DataKindLabels(const link::DataChoice& choice);

}  // namespace krv::screens
