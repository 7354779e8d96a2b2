#include "protocol/time/countdown.h"

namespace krv {

// Turns the seconds left before the next reading and the current display mode into the next mode
// and, when they change, the countdown texts.
CountdownStep Countdown(int64_t time2Go, int64_t exactHold) {
  if (exactHold < 0 && time2Go >= 60) exactHold = kCountdownNormal;
  // Any multiple of ten ends an exact or held display.
  if (time2Go % 10 == 0) exactHold = kCountdownNormal;
  if (exactHold > 0) return {exactHold, std::nullopt};

  int64_t n = 0;
  std::string unit;
  if (time2Go >= 60 || (time2Go > 50 && exactHold == kCountdownNormal)) {
    unit = "minute";
    // Rounded up: 61 s gives (61 + 59) / 60 = 2 minutes.
    n = (time2Go + 59) / 60;
  } else {
    unit = "second";
    if (exactHold < 0) {
      n = time2Go;
    } else if (time2Go >= 1) {
      // Rounded up to a multiple of ten: 23 gives 30.
      n = ((time2Go - 1) / 10 + 1) * 10;
    }
  }
  if (n != 1) unit += "s";
  return {exactHold < 0 ? kCountdownHold : exactHold, CountdownTexts{"Next Reading in:", std::to_string(n), unit}};
}

}  // namespace krv
