#include <algorithm>
#include <cstdlib>

#include "app/screens/label_text.h"
#include "app/main_window.h"
#include "app/cycle/timer_tick.h"

namespace krv {

namespace {
constexpr int64_t kBannerStandTicks = 75;
constexpr int64_t kQuitConfirmTicks = 300;
constexpr int64_t kFirstRepeatDelay = 30;
constexpr int64_t kRepeatTicks = 4;
constexpr ui::Color kBlack = 0x000000;

// Held step labels, by their MouseGo code.
constexpr int64_t kLastTimeField = 120;
constexpr int64_t kRangeMin = 130;
constexpr int64_t kRangeMax = 131;
constexpr int64_t kMonSingle = 135;
constexpr int64_t kFirstIntensity = 141;
constexpr int64_t kRapidPeriod = 150;
}  // namespace

void MainWindow::TickEpilogue(const TimerTick& tick) {
  if (!cycle.KeyNext.empty()) {
    ProcessKey();
    cycle.KeyNext.clear();
  }
  ShowErrorBanner();
  if (cycle.QuitTimer > 0 && std::abs(cycle.TicksEntry - cycle.QuitTimer) > kQuitConfirmTicks) {
    Get<ui::Label>("QuitText").SetText("Quit");
    Get<ui::Label>("QuitText").SetTextColor(kBlack);
    Get<ui::Label>("QuitAgainText").SetVisible(false);
    cycle.QuitTimer = 0;
  }
  RepeatHeldStep();
  const int64_t u = std::max<int64_t>(tick.u, 1);
  cycle.Time2Go = u - cycle.SecondsNow % u;
  ShowTime2Go();
  RefreshDisplay(tick.refreshSingle);
}

// A shown text stands for more than 75 ticks before another replaces it; an
// empty banner takes a new text at once.
void MainWindow::ShowErrorBanner() {
  ui::Label& banner = Get<ui::Label>("ErrorBanner");
  if (EqualsIgnoringCase(banner.Text(), cycle.ErrorTextNext)) return;
  if (std::abs(cycle.TicksEntry - cycle.Timer.TicksError) <= kBannerStandTicks && !banner.Text().empty()) return;
  cycle.Timer.TicksError = cycle.TicksEntry;
  banner.SetText(cycle.ErrorTextNext);
}

// A held step label steps once more than 34 ticks after the code first showed,
// then whenever more than 4 ticks have passed since the previous step.
void MainWindow::RepeatHeldStep() {
  if (cycle.MouseGo != cycle.Timer.MouseGoP) {
    cycle.Timer.MouseGoP = cycle.MouseGo;
    cycle.Timer.MouseGoTicks = cycle.TicksEntry + kFirstRepeatDelay;
  }
  if (cycle.MouseGo <= 0 || cycle.TicksEntry - cycle.Timer.MouseGoTicks <= kRepeatTicks) return;
  cycle.Timer.MouseGoTicks = cycle.TicksEntry;
  if (cycle.MouseGo <= kLastTimeField) {
    ChangeTime(cycle.MouseGo, cycle.MouseGoUp);
  } else if (cycle.MouseGo == kRangeMin || cycle.MouseGo == kRangeMax) {
    ChangeMonRange(cycle.MouseGo == kRangeMin, cycle.MouseGoUp);
  } else if (cycle.MouseGo == kMonSingle) {
    ChangeMonSingle(cycle.MouseGoUp, true);
  } else if (cycle.MouseGo >= kFirstIntensity && cycle.MouseGo <= kRapidPeriod) {
    ChangeIntensityText(cycle.MouseGo, cycle.MouseGoUp);
  } else {
    WriteFaultLog("MouseGo State Fault");
    cycle.MouseGo = 0;
  }
}

}  // namespace krv
