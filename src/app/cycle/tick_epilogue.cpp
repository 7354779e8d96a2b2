#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/cycle/held_step.h"
#include "app/cycle/timer_tick.h"
#include "app/main_window.h"
#include "app/screens/label_text.h"

namespace krv {

namespace {
constexpr int64_t kBannerStandTicks = 75;
constexpr int64_t kQuitConfirmTicks = 300;
constexpr int64_t kFirstRepeatDelay = 30;
constexpr int64_t kRepeatTicks = 4;
constexpr ui::Color kBlack = 0x000000;
}  // namespace

void MainWindow::TickEpilogue(const TimerTick& tick) {
  if (!cycle.KeyNext.empty()) {
    ProcessKey();
    cycle.KeyNext.clear();
  }
  ShowErrorBanner();
  if (cycle.QuitTimer > 0 && std::abs(cycle.TicksEntry - cycle.QuitTimer) > kQuitConfirmTicks) {
    controls.QuitText.SetText("Quit");
    controls.QuitText.SetTextColor(kBlack);
    controls.QuitAgainText.SetVisible(false);
    cycle.QuitTimer = 0;
  }
  RepeatHeldStep();
  const int64_t u = std::max<int64_t>(tick.u, 1);
  cycle.Time2Go = u - cycle.SecondsNow % u;
  ShowTime2Go();
  RefreshDisplay(tick.refreshSingle);
}

// A shown text stands for more than 75 ticks before another replaces it; an
// empty banner takes a new text at once. A notice of the start-up comes next
// once the port search has ended and its text is shown, and stays until a
// text of its own replaces it, as the next reading's start does.
void MainWindow::ShowErrorBanner() {
  ui::Label& banner = controls.ErrorBanner;
  if (!cycle.ErrorTextNotice.empty() && !exchange.SerialPortChange &&
      EqualsIgnoringCase(banner.Text(), cycle.ErrorTextNext)) {
    cycle.ErrorTextNext = std::exchange(cycle.ErrorTextNotice, std::string());
  }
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
  const HeldStep step = HeldStepOf(cycle.MouseGo);
  if (step == HeldStep::None || cycle.TicksEntry - cycle.Timer.MouseGoTicks <= kRepeatTicks) return;
  cycle.Timer.MouseGoTicks = cycle.TicksEntry;
  switch (step) {
    case HeldStep::TimeField:
      ChangeTime(cycle.MouseGo, cycle.MouseGoUp);
      break;
    case HeldStep::MonitorRange:
      ChangeMonRange(cycle.MouseGo == mouse_go::kRangeMin, cycle.MouseGoUp);
      break;
    case HeldStep::MonSingle:
      ChangeMonSingle(cycle.MouseGoUp, true);
      break;
    case HeldStep::Intensity:
      ChangeIntensityText(cycle.MouseGo, cycle.MouseGoUp);
      break;
    case HeldStep::None:
    case HeldStep::Unknown:
      WriteFaultLog("MouseGo State Fault");
      cycle.MouseGo = mouse_go::kNone;
      break;
  }
}

}  // namespace krv
