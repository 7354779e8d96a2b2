#include "protocol/lights/light_frames.h"

#include "app/main_window.h"
#include "protocol/link/addresses.h"
#include "protocol/link/frames.h"
#include "ui/controls.h"

namespace krv {

namespace {

std::string TextOf(const ui::Label* label) { return label != nullptr ? label->Text() : std::string(); }

}  // namespace

// One frame of the chain per call; the receiver comes back here through
// StateReturn until a frame ends the chain.
void MainWindow::tsTransmitLights() {
  const lights::TransmitState state{
      .transmitLights = lights.TransmitLights,
      .sendRamp = lights.SendRamp,
      .lightMask = lights.LightMask,
      .switchingOff = lights.SwitchingOff,
      .outlets = {.onLamp = lights.OnLamp,
                  .lamp2Go = lights.Lamp2Go,
                  .rampChannel = lights.RampChannel,
                  .intensityChannel = lights.IntensityChannel},
      .rampRapidSelect = settings.RampRapidSelect,
      .rapidOnText = TextOf(lightsPage.RapidOnLabel),
      .rapidPeriodText = TextOf(lightsPage.RapidPeriodLabel),
      .channelCheck = settings.ChannelCheck,
  };
  const lights::TransmitStep step = lights::NextLightFrame(state);
  KRVxmt(link::AddressByte(kLightControllerAddress), step.body, step.expected);
  cycle.StateReturn =
      step.next == lights::ChainNext::TransmitLights ? AcquisitionState::TransmitLights : AcquisitionState::CheckStatus;
  if (step.clearsTransmitLights) lights.TransmitLights = false;
  if (step.clearsSendRamp) lights.SendRamp = false;
  if (step.next == lights::ChainNext::CheckStatus) lights.SwitchingOff = false;
}

// A reading after the last outlet left the matrix: its plan has every outlet
// off, and it goes to both groups of outlets once.
void MainWindow::SwitchOutletsOffWhenDue() {
  if (!lights.SwitchOffDue || lights.LightMask != 0) return;
  lights.SwitchOffDue = false;
  lights.SwitchingOff = true;
  lights.TransmitLights = true;
  lights.SendRamp = false;
}

}  // namespace krv
