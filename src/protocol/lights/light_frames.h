#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/lights/light_values.h"

namespace krv::lights {

// The frames of one transmission to the light controller, in chain order.
enum class LightFrame { Outlets1to3, Ramp, Rapid, Outlets4to6 };

// The state the machine returns to when a frame's exchange ends: the next
// frame of the chain, or the end of the chain.
enum class ChainNext { TransmitLights, CheckStatus };

// What the transmit step reads of the light state.
struct TransmitState {
  bool transmitLights = false;
  bool sendRamp = false;
  int64_t lightMask = 0;
  // Outlets that may be on and are no longer in use: the frame of their group
  // goes out with them off, whatever the schedule sends.
  int64_t switchOff = 0;
  OutletPlan outlets;
  std::string rampRapidSelect;
  std::string rapidOnText;      // milliseconds, as the label shows them
  std::string rapidPeriodText;  // milliseconds
  ChannelMatrix channelCheck{};
};

// One step of the chain: the frame to send to address 125 and what follows.
struct TransmitStep {
  LightFrame frame = LightFrame::Outlets1to3;
  std::string body;      // command byte and arguments
  int64_t expected = 0;  // the whole frame's length: its echo
  ChainNext next = ChainNext::CheckStatus;
  bool clearsTransmitLights = false;
  bool clearsSendRamp = false;
  int64_t switchedOn = 0;  // the outlets a switch frame turns on (bit k: outlet k + 1)
};

// The frame due now: outlets 1-3 while TransmitLights is set, then the ramp or
// rapid-pulse frame while SendRamp is set, else outlets 4-6.
TransmitStep NextLightFrame(const TransmitState& state);

// The bodies of the frames.
std::string OutletSwitchBody(const OutletPlan& outlets, size_t firstOutlet);
std::string RampBody(const OutletPlan& outlets, int64_t lightMask);
std::string RapidPulseBody(std::string_view rapidOnText, std::string_view rapidPeriodText, const ChannelMatrix& channelCheck);

}  // namespace krv::lights
