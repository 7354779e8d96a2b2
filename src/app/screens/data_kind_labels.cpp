/*
 * Turns the acquired-kind flags of a data choice into the data screen's label list: the single
 * kinds first, then one shared label for rest and position.
 */
#include "app/screens/data_kind_labels.h"

#include <array>
#include <utility>

namespace krv::screens {

namespace {
constexpr int kSingleWidth = 55;
constexpr int kJointWidth = 120;
}  // namespace

std::vector<DataKindLabel> DataKindLabels(const link::DataChoice& choice) {
  const std::array<std::pair<bool, const char*>, 4> singles = {{
      {choice.moves, "Moves"}, {choice.counts, "Counts"}, {choice.dwell, "Dwell"}, {choice.latency, "Latency"}}};
  std::vector<DataKindLabel> labels;
  for (const auto& [on, text] : singles) {
    if (on) labels.push_back({text, kSingleWidth});
  }
  std::string joint = choice.rest ? "Rest" : "";
  if (choice.position) joint += joint.empty() ? "Position" : " / Position";
  // With neither rest nor position the joint text stays empty and adds no label, so the list holds
  // 0 to 5 labels.
  if (!joint.empty()) labels.push_back({joint, kJointWidth});
  return labels;
}

}  // namespace krv::screens
