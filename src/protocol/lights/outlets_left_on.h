#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/lights/light_values.h"
#include "protocol/link/decoded_reply.h"

namespace krv::lights {

// Sets of outlets: bit k is outlet k + 1.
inline constexpr int64_t kEveryOutlet = 0b111111;
inline constexpr int64_t kOutlets4to6 = 0b111000;

// The outlets the controller may have on. An outlet joins when a switch frame
// sent it on or a good status reply shows it on, and leaves only when a good
// status reply shows it off: a frame that switches it off can be lost, or the
// controller may not act on it. Any other reply leaves the set as it was.
int64_t MaybeOnAfterReply(int64_t maybeOn, const DecodedReply& reply);

// Outlets that may be on and that no pulse drives any more: every reading
// tells the controller to switch them off until its status shows them off.
int64_t OutletsToSwitchOff(int64_t maybeOn, int64_t lightMask);

// Every polling pass reads the controller first while an outlet is in use or
// still to be switched off; otherwise the controller is left alone.
bool ControllerDue(int64_t lightMask, int64_t maybeOn);

// The bodies of the switch frames that end a run: one for each group of three
// that holds an outlet to be switched off, that outlet off. An outlet in use in
// the same group keeps what its plan still has to run `elapsed` tenths into the
// plan's interval, so it is left as it is.
std::vector<std::string> SwitchOffBodies(const OutletPlan& plan, int64_t lightMask, int64_t maybeOn, int64_t elapsed);

}  // namespace krv::lights
