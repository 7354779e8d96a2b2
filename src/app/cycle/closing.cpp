#include "app/main_window.h"
#include "protocol/lights/outlets_left_on.h"
#include "protocol/link/frames.h"
#include "ui/controls.h"

namespace krv {

namespace {

// A bound on the switch-off at close, so that a unit streaming without end
// cannot keep the program from ending: 20 s of platform ticks.
constexpr int64_t kClosingTicks = 1200;
constexpr int64_t kTenthsPerSecond = 10;

}  // namespace

// The matrix as it stands now decides which outlets are no longer in use.
void MainWindow::RequestClose() {
  if (cycle.Closing.Requested) return;
  cycle.Closing.Requested = true;
  cycle.Closing.LastTicks = platform_.clock.Ticks() + kClosingTicks;
  const int64_t elapsed = (cycle.SecondsNow - lights.PlanBinStart) * kTenthsPerSecond;
  const lights::OutletPlan plan{.onLamp = lights.OnLamp,
                                .lamp2Go = lights.Lamp2Go,
                                .rampChannel = lights.RampChannel,
                                .intensityChannel = lights.IntensityChannel};
  cycle.Closing.Frames = lights::SwitchOffBodies(plan, lights.LightMaskNext, lights.OutletsMaybeOn, elapsed);
  // Without the timer nothing could be sent.
  if (cycle.Closing.Frames.empty() || controls.MainTimer.Mode() == ui::TimerMode::Off) QuitProgram();
}

// One timer tick of the close: the exchange in flight runs to its end or its
// time-out, then each switch frame goes out and its echo is awaited in turn.
void MainWindow::CloseStep() {
  const bool late = cycle.TicksEntry - cycle.Closing.LastTicks > 0;
  if (cycle.State == AcquisitionState::WaitforData && !late) {
    tsWaitforData();
    return;
  }
  if (late || !exchange.SerialPortOpen || cycle.Closing.Frames.empty()) {
    QuitProgram();
    return;
  }
  // As in the chain of a reading, the unit being read is no longer the
  // controller, so the echo of a switch frame is not taken for a status reply.
  schedule.MonitorRead = settings.MonitorMin;
  KRVxmt(link::AddressByte(kLightControllerAddress), cycle.Closing.Frames.front());
  cycle.Closing.Frames.erase(cycle.Closing.Frames.begin());
}

void MainWindow::QuitProgram() {
  if (cycle.Closing.QuitAsked) return;
  cycle.Closing.QuitAsked = true;
  Ui().GetDesktop().Quit(0);
}

}  // namespace krv
