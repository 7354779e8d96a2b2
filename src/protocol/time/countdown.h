#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace krv {

// The three texts of the countdown to the next reading.
struct CountdownTexts {
  std::string label;   // "Next Reading in:"
  std::string number;
  std::string unit;    // "minute(s)" or "second(s)"
  bool operator==(const CountdownTexts&) const = default;
};

// Display modes of the countdown.
inline constexpr int64_t kCountdownExact = -1;   // show the exact seconds at the next update
inline constexpr int64_t kCountdownNormal = 0;
inline constexpr int64_t kCountdownHold = 1;     // keep the texts until a multiple of 10

struct CountdownStep {
  int64_t exactHold = kCountdownNormal;
  std::optional<CountdownTexts> texts;  // none: the labels keep what they show
};

// One update of the countdown between readings: whole minutes above 50 s (and
// from 60 s on always), else seconds rounded up to a multiple of ten. Once after
// start-up and after each reading the exact seconds are shown, and held until
// the count reaches a multiple of ten.
CountdownStep Countdown(int64_t time2Go, int64_t exactHold);

}  // namespace krv
