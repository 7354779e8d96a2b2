#pragma once

#include <cstdint>

namespace krv {

// Values of one call of the timer handler.
struct TimerTick {
  int64_t u = 0;               // the tick's copy of UpdateInt
  bool refreshSingle = false;  // a reply of the monitor on the data screen was handled
  bool tickDone = true;        // the pass loop ends after a pass that leaves it set
  bool requestStarted = false; // the pass started an exchange or a request
};

}  // namespace krv
