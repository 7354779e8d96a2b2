/*
 * Checks that DataKindLabels builds the kind labels in the fixed order Moves, Counts, Dwell,
 * Latency, then Rest / Position. The first four are 55 wide and the last is 120. Rest and Position
 * share one label, and only the flags for those six kinds yield labels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/screens/data_kind_labels.h"

namespace krv::screens {
namespace {

using Labels = std::vector<DataKindLabel>;

TEST(DataKindLabels, FollowTheAcquireSquaresInTheirFixedOrder) {
  const struct {
    link::DataChoice squares;
    Labels labels;
  } cases[] = {
      {{.moves = true, .counts = true, .dwell = true, .latency = true, .rest = true, .position = true},
       {{"Moves", 55}, {"Counts", 55}, {"Dwell", 55}, {"Latency", 55}, {"Rest / Position", 120}}},
      {{.counts = true, .position = true}, {{"Counts", 55}, {"Position", 120}}},
      {{.rest = true}, {{"Rest", 120}}},
      {{.dwell = true, .latency = true}, {{"Dwell", 55}, {"Latency", 55}}},
      {{.total = true, .half = true, .quad = true, .beam = true}, {}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DataKindLabels(c.squares), c.labels);
}

}  // namespace
}  // namespace krv::screens
