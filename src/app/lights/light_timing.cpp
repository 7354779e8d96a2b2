/*
 * Normalizes the light schedule settings and keeps the next outlet mask in step with the pulse
 * check boxes.
 */
#include <algorithm>

#include "app/main_window.h"
#include "protocol/lights/light_schedule.h"

namespace krv {

void MainWindow::ValidateLightTiming() {
  GetTime();
  const int64_t f = settings.UpdateInt;
  for (size_t k = 0; k < settings.OnTime.size(); ++k) {
    // Dividing and then multiplying rounds down to a multiple of UpdateInt; for example, 37 with f
    // = 5 gives 35. f must be nonzero.
    settings.OnTime[k] = std::clamp(settings.OnTime[k], lights.OnTimeMin, lights.OnTimeMax) / f * f;
    settings.Period[k] = std::clamp<int64_t>(settings.Period[k], 0, lights::kMaxPeriod) / f * f;
    settings.Duration[k] = std::clamp<int64_t>(settings.Duration[k], 0, lights::kMaxDuration);
    // Caps Duration at ten times Period; for example, a Period of 60 allows up to 600. A Period of
    // 0 leaves Duration uncapped.
    if (settings.Period[k] > 0) settings.Duration[k] = std::min(settings.Duration[k], settings.Period[k] * 10);
    settings.RandomPer[k] %= 3;
  }
  settings.RandomSigma = std::clamp(settings.RandomSigma, lights::kMinSigma, lights::kMaxSigma);
}

void MainWindow::ShowHideLights(int64_t outlet) {
  const auto& pulses = settings.ChannelCheck[outlet];
  const bool inUse = std::any_of(pulses.begin(), pulses.end(), [](int64_t cell) { return cell > 0; });
  if (inUse) {
    lights.LightMaskNext |= BitMask[outlet];
  } else {
    lights.LightMaskNext &= ~BitMask[outlet];
  }
}

}  // namespace krv
