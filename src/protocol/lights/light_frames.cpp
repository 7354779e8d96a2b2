/*
 * Builds the frames of one transmission to the light controller, one per call. NextLightFrame
 * picks the frame from the TransmitLights and SendRamp flags and the intensity option, builds its
 * body, and reports which flags to clear and whether the chain goes on. The caller must clear
 * those flags before the next call, because the due frame depends on them alone. A chain runs
 * outlets 1-3, then a ramp or rapid frame while SendRamp is set, then outlets 4-6 when they are in
 * the mask or must be switched off.
 */
#include "protocol/lights/light_frames.h"

#include <algorithm>
#include <array>

#include "protocol/lights/outlets_left_on.h"
#include "protocol/link/frames.h"
#include "protocol/time/text_number.h"

namespace krv::lights {

namespace {

constexpr int64_t kRapidMaxMs = 2000;
// Outlets 1-4 can pulse rapidly; the frame names one of them.
constexpr size_t kRapidOutlets = 4;
constexpr int64_t kFrameOverhead = 3;  // start, address, checksum

// How each frame moves the chain on: which request flag it serves, and when
// another frame follows it.
struct ChainRule {
  LightFrame frame;
  bool clearsTransmitLights;
  bool clearsSendRamp;
  bool goesOnForOutlets4to6;  // LightMask above 7
  bool goesOnForSendRamp;
};

// Entries follow the LightFrame enum, and every frame has exactly one entry. NextLightFrame
// dereferences its search result without checking it.
constexpr std::array kChain{
    ChainRule{LightFrame::Outlets1to3, true, false, true, true},
    ChainRule{LightFrame::Ramp, false, true, true, false},
    ChainRule{LightFrame::Rapid, false, true, true, false},
    ChainRule{LightFrame::Outlets4to6, false, false, false, false},
};

// A 16-bit field, high byte first, of a value limited to 0..max.
std::string Word(int64_t value, int64_t max = kWordMax) {
  const int64_t v = std::clamp<int64_t>(value, 0, max);
  // Example: 300 gives the bytes 0x01 and 0x2C. Negatives become 0, and values above max become
  // max.
  return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}

LightFrame DueFrame(const TransmitState& state) {
  if (state.transmitLights) return LightFrame::Outlets1to3;
  if (!state.sendRamp) return LightFrame::Outlets4to6;
  // Example: with TransmitLights clear, SendRamp set and the option "rapid" in any letter case,
  // the Rapid frame is due.
  return OptionOf(state.rampRapidSelect) == IntensityOption::Rapid ? LightFrame::Rapid : LightFrame::Ramp;
}

std::string Body(LightFrame frame, const TransmitState& state) {
  switch (frame) {
    case LightFrame::Outlets1to3: return OutletSwitchBody(state.outlets, 0);
    case LightFrame::Ramp: return RampBody(state.outlets, state.lightMask);
    case LightFrame::Rapid: return RapidPulseBody(state.rapidOnText, state.rapidPeriodText, state.channelCheck);
    case LightFrame::Outlets4to6: return OutletSwitchBody(state.outlets, kGroupSize);
  }
  return {};
}

// The outlets of the group that the frame turns on.
int64_t SwitchedOn(LightFrame frame, const OutletPlan& outlets) {
  // Ramp and rapid frames switch no outlet, so they report 0.
  if (frame != LightFrame::Outlets1to3 && frame != LightFrame::Outlets4to6) return 0;
  const size_t first = frame == LightFrame::Outlets1to3 ? 0 : kGroupSize;
  int64_t on = 0;
  // Bit k stands for outlet k + 1 across both groups, so outlets 4-6 land in bits 3-5.
  for (size_t k = first; k < first + kGroupSize; ++k) on |= outlets.onLamp[k] ? int64_t{1} << k : 0;
  return on;
}

}  // namespace

std::string OutletSwitchBody(const OutletPlan& outlets, size_t firstOutlet) {
  // The command's bit 3 tells the group, bits 0-2 which of its outlets are on.
  auto offset = static_cast<uint8_t>(firstOutlet == 0 ? 0 : 8);
  std::string offTimes;
  for (size_t j = 0; j < kGroupSize; ++j) {
    const size_t outlet = firstOutlet + j;
    if (outlets.onLamp[outlet]) {
      offset = static_cast<uint8_t>(offset | 1u << j);
      offTimes += Word(outlets.lamp2Go[outlet]);
    } else {
      // An outlet off in the plan still fills its two bytes, so the body always carries three
      // off-times.
      offTimes += Word(kWordMax);
    }
  }
  return link::RequestBody(link::Request::OutletSwitch, offset, offTimes);
}

std::string RampBody(const OutletPlan& outlets, int64_t lightMask) {
  // A mask above 7 has a bit beyond outlets 1-3. It selects the six-outlet command with a pair per
  // outlet; otherwise only outlets 1-3 are sent.
  const bool allSix = lightMask > 7;
  std::string pairs;
  for (size_t k = 0; k < (allSix ? kOutletCount : kGroupSize); ++k) {
    pairs += Word(outlets.rampChannel[k]) + Word(outlets.intensityChannel[k]);
  }
  return link::RequestBody(allSix ? link::Request::Ramp6 : link::Request::Ramp3, 0, pairs);
}

std::string RapidPulseBody(std::string_view rapidOnText, std::string_view rapidPeriodText, const ChannelMatrix& channelCheck) {
  // The last of outlets 1-4 marked for pulse 1; with none, outlet index 0 and no on time.
  int64_t outlet = -1;
  for (size_t j = 0; j < kRapidOutlets; ++j) {
    if (channelCheck[j][0] != 0) outlet = static_cast<int64_t>(j);
  }
  const int64_t onTime = outlet < 0 ? 0 : LeadingNumber(rapidOnText);
  // Period and on time are each held to 0..2000 ms. With no outlet marked, the on time is 0, but
  // the period is still sent.
  std::string arguments = Word(LeadingNumber(rapidPeriodText), kRapidMaxMs) + Word(onTime, kRapidMaxMs);
  arguments.push_back(static_cast<char>(std::max<int64_t>(outlet, 0)));
  // After the outlet byte, seven zero bytes complete the arguments.
  arguments.append(7, '\0');
  return link::RequestBody(link::Request::RapidPulse, 0, arguments);
}

TransmitStep NextLightFrame(const TransmitState& state) {
  const LightFrame frame = DueFrame(state);
  const ChainRule& rule = *std::find_if(kChain.begin(), kChain.end(), [frame](const ChainRule& r) { return r.frame == frame; });
  // The chain goes on to outlets 4-6 when the mask reaches beyond outlets 1-3 or switchOff has any
  // bit of kOutlets4to6.
  const bool outlets4to6 = state.lightMask > 7 || (state.switchOff & kOutlets4to6) != 0;
  // Outlets 1-3 continue for either reason, ramp and rapid only for outlets 4-6, and the outlets
  // 4-6 frame always ends the chain.
  const bool goesOn = (rule.goesOnForOutlets4to6 && outlets4to6) || (rule.goesOnForSendRamp && state.sendRamp);
  TransmitStep step{.frame = frame,
                    .body = Body(frame, state),
                    .next = goesOn ? ChainNext::TransmitLights : ChainNext::CheckStatus,
                    .clearsTransmitLights = rule.clearsTransmitLights,
                    .clearsSendRamp = rule.clearsSendRamp,
                    .switchedOn = SwitchedOn(frame, state.outlets)};
  // The controller echoes the whole frame, so a body of n bytes expects n + 3 bytes back.
  step.expected = static_cast<int64_t>(step.body.size()) + kFrameOverhead;
  return step;
}

}  // namespace krv::lights
