#include <array>
#include <string_view>
#include <utility>

#include "app/main_window.h"
#include "protocol/time/text_compare.h"
#include "app/cycle/timer_tick.h"
#include "ui/controls.h"

namespace krv {

namespace {
constexpr int64_t kTimerCountWrap = 10000;
constexpr int64_t kIntervalsShown = 10;
constexpr size_t kTraceLimit = 5000;
constexpr int64_t kTraceTickDigits = 1000;
}  // namespace

void MainWindow::MainTimer_Action() {
  TimerTick tick;
  TickPrologue(tick);
  do {
    TraceState();
    tick.tickDone = true;
    tick.requestStarted = false;
    RunState(tick);
  } while (!tick.tickDone);
  TickEpilogue(tick);
}

void MainWindow::TickPrologue(TimerTick& tick) {
  cycle.TimerCount = (cycle.TimerCount + 1) % kTimerCountWrap;
  Get<ui::Label>("TimerCntText").SetText(std::to_string(cycle.TimerCount));

  cycle.TicksEntryP = cycle.TicksEntry;
  cycle.TicksEntry = platform_.clock.Ticks();
  const int64_t interval = cycle.TicksEntry - cycle.TicksEntryP;
  cycle.TicksText += std::to_string(interval) + " ";
  if (++cycle.TicksCount > kIntervalsShown) {
    Get<ui::Label>("DelTicksText").SetText(cycle.TicksText);
    cycle.TicksCount = 0;
    cycle.TicksText.clear();
  }
  if (interval > cycle.TicksMax) {
    cycle.TicksMax = interval;
    Get<ui::Label>("MaxTicksText").SetText(std::to_string(cycle.TicksMax));
  }

  cycle.SecondsNow = GetTime();
  tick.u = settings.UpdateInt;
  tick.refreshSingle = false;
}

void MainWindow::TraceState() {
  if (cycle.DebugString.empty()) return;
  if (cycle.DebugString.size() < kTraceLimit) {
    cycle.DebugString += std::to_string(cycle.TicksEntry % kTraceTickDigits) + " " + cycle.State + CRLF;
    return;
  }
  WriteFaultLog(cycle.DebugString);
  cycle.DebugString.clear();
  ui::Font font = Get<ui::Label>("Time2GoTestText").Font();
  font.underline = false;
  Get<ui::Label>("Time2GoTestText").SetFont(font);
}

void MainWindow::RunState(TimerTick& tick) {
  using Step = void (*)(MainWindow&, TimerTick&);
  static const std::array<std::pair<std::string_view, Step>, 6> kStates = {{
      {"CheckStatus", [](MainWindow& w, TimerTick& t) { w.tsCheckStatus(t); }},
      {"MonLoop", [](MainWindow& w, TimerTick& t) { w.tsMonLoop(t); }},
      {"SaveData", [](MainWindow& w, TimerTick& t) { w.tsSaveData(t); }},
      {"TransmitLights", [](MainWindow& w, TimerTick&) { w.tsTransmitLights(); }},
      {"WaitforData",
       [](MainWindow& w, TimerTick&) {
         w.tsWaitforData();
         w.StatusBlink();
       }},
      {"PortReset", [](MainWindow& w, TimerTick&) { w.tsPortReset(); }},
  }};
  for (const auto& [name, step] : kStates) {
    if (EqualsIgnoringCase(cycle.State, name)) {
      step(*this, tick);
      return;
    }
  }
  WriteFaultLog("Unrecognized State: " + cycle.State);
  cycle.State = "CheckStatus";
}

}  // namespace krv
