#include <algorithm>

#include "app/main_window.h"
#include "protocol/lights/light_schedule.h"

namespace krv {

void MainWindow::ValidateLightTiming() {
  GetTime();
  const int64_t f = UpdateInt;
  for (size_t k = 0; k < OnTime.size(); ++k) {
    OnTime[k] = std::clamp(OnTime[k], OnTimeMin, OnTimeMax) / f * f;
    Period[k] = std::clamp<int64_t>(Period[k], 0, lights::kMaxPeriod) / f * f;
    Duration[k] = std::clamp<int64_t>(Duration[k], 0, lights::kMaxDuration);
    if (Period[k] > 0) Duration[k] = std::min(Duration[k], Period[k] * 10);
    RandomPer[k] %= 3;
  }
  RandomSigma = std::clamp(RandomSigma, lights::kMinSigma, lights::kMaxSigma);
}

void MainWindow::ShowHideLights(int64_t outlet) {
  const auto& pulses = ChannelCheck[outlet];
  const bool inUse = std::any_of(pulses.begin(), pulses.end(), [](int64_t cell) { return cell > 0; });
  if (inUse) {
    LightMaskNext |= BitMask[outlet];
  } else {
    LightMaskNext &= ~BitMask[outlet];
  }
}

}  // namespace krv
