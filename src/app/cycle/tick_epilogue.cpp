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
  if (!KeyNext.empty()) {
    ProcessKey();
    KeyNext.clear();
  }
  ShowErrorBanner();
  if (QuitTimer > 0 && std::abs(TicksEntry - QuitTimer) > kQuitConfirmTicks) {
    Get<ui::Label>("QuitText").SetText("Quit");
    Get<ui::Label>("QuitText").SetTextColor(kBlack);
    Get<ui::Label>("QuitAgainText").SetVisible(false);
    QuitTimer = 0;
  }
  RepeatHeldStep();
  const int64_t u = std::max<int64_t>(tick.u, 1);
  Time2Go = u - SecondsNow % u;
  ShowTime2Go();
  RefreshDisplay(tick.refreshSingle);
}

// A shown text stands for more than 75 ticks before another replaces it; an
// empty banner takes a new text at once.
void MainWindow::ShowErrorBanner() {
  ui::Label& banner = Get<ui::Label>("ErrorBanner");
  if (EqualsIgnoringCase(banner.Text(), ErrorTextNext)) return;
  if (std::abs(TicksEntry - Timer.TicksError) <= kBannerStandTicks && !banner.Text().empty()) return;
  Timer.TicksError = TicksEntry;
  banner.SetText(ErrorTextNext);
}

// A held step label steps once more than 34 ticks after the code first showed,
// then whenever more than 4 ticks have passed since the previous step.
void MainWindow::RepeatHeldStep() {
  if (MouseGo != Timer.MouseGoP) {
    Timer.MouseGoP = MouseGo;
    Timer.MouseGoTicks = TicksEntry + kFirstRepeatDelay;
  }
  if (MouseGo <= 0 || TicksEntry - Timer.MouseGoTicks <= kRepeatTicks) return;
  Timer.MouseGoTicks = TicksEntry;
  if (MouseGo <= kLastTimeField) {
    ChangeTime(MouseGo, MouseGoUp);
  } else if (MouseGo == kRangeMin || MouseGo == kRangeMax) {
    ChangeMonRange(MouseGo == kRangeMin, MouseGoUp);
  } else if (MouseGo == kMonSingle) {
    ChangeMonSingle(MouseGoUp, true);
  } else if (MouseGo >= kFirstIntensity && MouseGo <= kRapidPeriod) {
    ChangeIntensityText(MouseGo, MouseGoUp);
  } else {
    WriteFaultLog("MouseGo State Fault");
    MouseGo = 0;
  }
}

}  // namespace krv
