#pragma once

#include <cstdint>
#include <string>

namespace krv::lights {

// The random spread after a click on its label: the next value of the list
// 1..10, 20..100 up or down, held at the list's ends. A value not in the list
// (one a settings file gave) counts as its last position.
struct SigmaStep {
  int64_t sigma = 0;
  bool wasListed = true;  // false: the value before the click was not in the list
};
SigmaStep SteppedSigma(int64_t randomSigma, bool up);

// "Random Sigma: 10%".
std::string SigmaText(int64_t randomSigma);

}  // namespace krv::lights
