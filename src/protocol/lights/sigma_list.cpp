/*
 * Steps the random spread through a fixed list and formats its label.
 */
#include "protocol/lights/sigma_list.h"

#include <algorithm>
#include <array>

namespace krv::lights {

namespace {
constexpr std::array<int64_t, 19> kSigmaList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
}  // namespace

SigmaStep SteppedSigma(int64_t randomSigma, bool up) {
  const auto found = std::find(kSigmaList.begin(), kSigmaList.end(), randomSigma);
  const bool listed = found != kSigmaList.end();
  // An unlisted value starts from 100, the list's end: 15 stepped down gives 90 with wasListed
  // false.
  auto position = listed ? found : kSigmaList.end() - 1;
  if (up && position + 1 != kSigmaList.end()) ++position;
  if (!up && position != kSigmaList.begin()) --position;
  return {*position, listed};
}

std::string SigmaText(int64_t randomSigma) { return "Random Sigma: " + std::to_string(randomSigma) + "%"; }

}  // namespace krv::lights
