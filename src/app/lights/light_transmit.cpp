/*
 * Drives the light controller one frame at a time. It gathers the light state and settings into a
 * TransmitState, lets lights::NextLightFrame choose the frame, sends it and applies the step's
 * result. OutletsMaybeOn grows with each frame's switched-on outlets and is replaced from
 * controller replies through TakeOutletStatus.
 */
#include "protocol/lights/light_frames.h"
#include "protocol/lights/outlets_left_on.h"

#include "app/main_window.h"
#include "protocol/link/addresses.h"
#include "protocol/link/frames.h"
#include "ui/controls.h"

namespace krv {

namespace {

// A label slot that is still null, before CreateLightScreen has placed its clone, reads as empty
// text.
std::string TextOf(const ui::Label* label) { return label != nullptr ? label->Text() : std::string(); }

}  // namespace

// One frame of the chain per call; the receiver comes back here through
// StateReturn until a frame ends the chain.
void MainWindow::tsTransmitLights() {
  const lights::TransmitState state{
      .transmitLights = lights.TransmitLights,
      .sendRamp = lights.SendRamp,
      .lightMask = lights.LightMask,
      .switchOff = lights::OutletsToSwitchOff(lights.OutletsMaybeOn, lights.LightMask),
      .outlets = lights::WithinSchedule({.onLamp = lights.OnLamp,
                                         .lamp2Go = lights.Lamp2Go,
                                         .rampChannel = lights.RampChannel,
                                         .intensityChannel = lights.IntensityChannel},
                                        lights.LightMaskNext),
      .rampRapidSelect = settings.RampRapidSelect,
      .rapidOnText = TextOf(lightsPage.RapidOnLabel),
      .rapidPeriodText = TextOf(lightsPage.RapidPeriodLabel),
      .channelCheck = settings.ChannelCheck,
  };
  // The state is built before any flag changes, so the frame reflects the flags as they stood on
  // entry.
  const lights::TransmitStep step = lights::NextLightFrame(state);
  KRVxmt(link::AddressByte(kLightControllerAddress), step.body, step.expected);
  cycle.StateReturn =
      step.next == lights::ChainNext::TransmitLights ? AcquisitionState::TransmitLights : AcquisitionState::CheckStatus;
  if (step.clearsTransmitLights) lights.TransmitLights = false;
  if (step.clearsSendRamp) lights.SendRamp = false;
  // Here outlets are only added; TakeOutletStatus replaces the whole set from a reply.
  lights.OutletsMaybeOn |= step.switchedOn;
}

bool MainWindow::LightControllerDue() const { return lights::ControllerDue(lights.LightMask, lights.OutletsMaybeOn); }

bool MainWindow::ReadingReadsLightController() const {
  return lights::ReadingReadsController(lights.LightMask, lights.OutletsMaybeOn, lights.StatusKnown);
}

void MainWindow::TakeOutletStatus(const DecodedReply& reply) {
  lights.OutletsMaybeOn = lights::MaybeOnAfterReply(lights.OutletsMaybeOn, reply);
  lights.StatusKnown = lights::StatusKnownAfter(lights.StatusKnown, reply);
}

}  // namespace krv
