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

void MainWindow::RequestClose() {
  if (cycle.Closing.Requested) return;
  cycle.Closing.Requested = true;
  cycle.Closing.LastTicks = platform_.clock.Ticks() + kClosingTicks;
  const bool nothingToDo = !StatusDueAtClose() && CloseFrames().empty();
  // Without the timer nothing could be sent.
  if (nothingToDo || controls.MainTimer.Mode() == ui::TimerMode::Off) QuitProgram();
}

// One timer tick of the close: the exchange in flight runs to its end or its
// time-out; then the controller's status is asked while the run does not know
// it; then each switch frame goes out and its echo is awaited in turn.
void MainWindow::CloseStep() {
  CycleState::ClosingState& closing = cycle.Closing;
  if (cycle.TicksEntry - closing.LastTicks > 0) {
    QuitProgram();
    return;
  }
  // An exchange on a port already closed can bring nothing more.
  if (cycle.State == AcquisitionState::WaitforData && exchange.SerialPortOpen) {
    tsWaitforData();
    if (cycle.State != AcquisitionState::WaitforData) EndCloseExchange();
    return;
  }
  const bool asking = StatusDueAtClose();
  const std::vector<lights::SwitchOffFrame> frames = asking ? std::vector<lights::SwitchOffFrame>{} : CloseFrames();
  if ((!asking && frames.empty()) || !PortOpenForClose()) {
    QuitProgram();
    return;
  }
  if (asking) {
    schedule.MonitorRead = kLightControllerAddress;
    lights.OnlyAsking = lights::OnlyAsking(lights.LightMask, lights.OutletsMaybeOn, lights.StatusKnown);
    SendAtClose(link::RequestBody(link::Request::LightStatus), CycleState::CloseExchange::Status);
    return;
  }
  // As in the chain of a reading, the unit being read is no longer the
  // controller, so the echo of a switch frame is not taken for a status reply.
  schedule.MonitorRead = settings.MonitorMin;
  closing.InFlightOff = frames.front().switchesOff;
  SendAtClose(frames.front().body, CycleState::CloseExchange::Frame);
}

// A port found gone while writing has no reply to wait for: the next tick
// tries to open it again, and ends the program when it cannot.
void MainWindow::SendAtClose(const std::string& body, CycleState::CloseExchange exchangeKind) {
  KRVxmt(link::AddressByte(kLightControllerAddress), body);
  cycle.Closing.InFlight = exchangeKind;
  if (exchange.SerialPortOpen) return;
  cycle.State = cycle.StateReturn;
  cycle.Closing.InFlight = CycleState::CloseExchange::Earlier;
  lights.OnlyAsking = false;
}

// A status reply, the close's own or that of the reading in flight, may tell
// what is on. The outlets of a frame are done once its echo came back: a lost
// echo closed the port, and the frame goes again once it is open.
void MainWindow::EndCloseExchange() {
  CycleState::ClosingState& closing = cycle.Closing;
  if (schedule.MonitorRead == kLightControllerAddress) {
    TakeOutletStatus(exchange.Reply);
    if (lights::ReachedTheBus(exchange.Reply)) closing.StatusAsked = true;
    lights.OnlyAsking = false;
  } else if (closing.InFlight == CycleState::CloseExchange::Frame && exchange.SerialPortOpen) {
    closing.SwitchedOff |= closing.InFlightOff;
  }
  closing.InFlight = CycleState::CloseExchange::Earlier;
}

// A question that reached the bus is not asked again: silence may mean no
// controller at all, and a controller that spoils its answers would spend the
// close's bound on them. After a spoilt answer every outlet may be on, and the
// frames switch off all that no pulse drives.
bool MainWindow::StatusDueAtClose() const { return !lights.StatusKnown && !cycle.Closing.StatusAsked; }

// The frames still due, from the matrix as it stands and the time now, as a
// reading's frames are: outlets in use keep what their plan still has to run.
// Before the run's first plan they are left as the controller has them; after
// a spoilt answer that is unknown, and they are as the schedule has them now.
std::vector<lights::SwitchOffFrame> MainWindow::CloseFrames() const {
  lights::OutletPlan plan;
  int64_t planStart = 0;
  if (lights.PlanBinStart != 0) {
    plan = {.onLamp = lights.OnLamp,
            .lamp2Go = lights.Lamp2Go,
            .rampChannel = lights.RampChannel,
            .intensityChannel = lights.IntensityChannel};
    planStart = lights.PlanBinStart;
  } else if (lights.StatusKnown) {
    plan = lights::AsTheControllerHasThem(lights.OutletsMaybeOn);
  } else {
    // The run's own draws stay as they are for the plans of its readings.
    lights::RandomGen random = lights.Random;
    plan = PlanTheInterval(lights.LightMaskNext, random).outlets;
    planStart = schedule.LastBinStart;
  }
  const int64_t elapsed = planStart != 0 ? (cycle.SecondsNow - planStart) * kTenthsPerSecond : 0;
  return lights::SwitchOffFrames(plan, lights.LightMaskNext, lights.OutletsMaybeOn & ~cycle.Closing.SwitchedOff,
                                 elapsed);
}

// A port closed by a lost echo is opened again; with the interface unit gone
// it cannot be, and the program ends at once.
bool MainWindow::PortOpenForClose() {
  if (!exchange.SerialPortOpen) tsPortReset();
  return exchange.SerialPortOpen;
}

void MainWindow::QuitProgram() {
  if (cycle.Closing.QuitAsked) return;
  cycle.Closing.QuitAsked = true;
  Ui().GetDesktop().Quit(0);
}

}  // namespace krv
