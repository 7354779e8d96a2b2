/*
 * Handles each tick of the main timer. The prologue counts the tick, logs the interval since the
 * last one and refreshes the clock. Then either the close step runs, or the acquisition state
 * machine runs passes dispatched on cycle.State until a pass leaves tickDone set. The epilogue
 * then ends the tick.
 */
#include <array>
#include <utility>

#include "app/cycle/timer_tick.h"
#include "app/main_window.h"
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
  if (cycle.Closing.Requested) {
    CloseStep();
  } else {
    // At least one pass runs. A handler that clears tickDone, as tsSaveData does, gets another
    // pass in the same tick, starting from the state it set.
    do {
      TraceState();
      tick.tickDone = true;
      tick.requestStarted = false;
      RunState(tick);
    } while (!tick.tickDone);
  }
  TickEpilogue(tick);
}

void MainWindow::TickPrologue(TimerTick& tick) {
  // The tick counter wraps from 9999 back to 0.
  cycle.TimerCount = (cycle.TimerCount + 1) % kTimerCountWrap;
  controls.TimerCntText.SetText(std::to_string(cycle.TimerCount));

  cycle.TicksEntryP = cycle.TicksEntry;
  cycle.TicksEntry = platform_.clock.Ticks();
  const int64_t interval = cycle.TicksEntry - cycle.TicksEntryP;
  cycle.TicksText += std::to_string(interval) + " ";
  // Intervals are shown in batches of eleven: the count runs 1 to 11, and only the eleventh call
  // shows the text and starts a new batch.
  if (++cycle.TicksCount > kIntervalsShown) {
    controls.DelTicksText.SetText(cycle.TicksText);
    cycle.TicksCount = 0;
    cycle.TicksText.clear();
  }
  if (interval > cycle.TicksMax) {
    cycle.TicksMax = interval;
    controls.MaxTicksText.SetText(std::to_string(cycle.TicksMax));
  }

  cycle.SecondsNow = GetTime();
  tick.u = settings.UpdateInt;
  tick.refreshSingle = false;
}

void MainWindow::TraceState() {
  // An empty trace means tracing is off. Once the trace reaches 5000 characters it is written to
  // the fault log and cleared, which turns tracing off, and the test text loses its underline.
  if (cycle.DebugString.empty()) return;
  if (cycle.DebugString.size() < kTraceLimit) {
    cycle.DebugString +=
        std::to_string(cycle.TicksEntry % kTraceTickDigits) + " " + std::string(StateName(cycle.State)) + CRLF;
    return;
  }
  WriteFaultLog(cycle.DebugString);
  cycle.DebugString.clear();
  ui::Font font = controls.Time2GoTestText.Font();
  font.underline = false;
  controls.Time2GoTestText.SetFont(font);
}

void MainWindow::RunState(TimerTick& tick) {
  using Step = void (*)(MainWindow&, TimerTick&);
  static const std::array<std::pair<AcquisitionState, Step>, 6> kStates = {{
      {AcquisitionState::CheckStatus, [](MainWindow& w, TimerTick& t) { w.tsCheckStatus(t); }},
      {AcquisitionState::MonLoop, [](MainWindow& w, TimerTick& t) { w.tsMonLoop(t); }},
      {AcquisitionState::SaveData, [](MainWindow& w, TimerTick& t) { w.tsSaveData(t); }},
      {AcquisitionState::TransmitLights, [](MainWindow& w, TimerTick&) { w.tsTransmitLights(); }},
      {AcquisitionState::WaitforData,
       [](MainWindow& w, TimerTick&) {
         w.tsWaitforData();
         w.StatusBlink();
       }},
      {AcquisitionState::PortReset, [](MainWindow& w, TimerTick&) { w.tsPortReset(); }},
  }};
  for (const auto& [state, step] : kStates) {
    if (cycle.State == state) {
      step(*this, tick);
      return;
    }
  }
  // An unknown state is logged and reset to CheckStatus. tickDone was set before the call, so the
  // loop still ends this tick.
  WriteFaultLog("Unrecognized State: " + std::string(StateName(cycle.State)));
  cycle.State = AcquisitionState::CheckStatus;
}

}  // namespace krv
