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

// A good status reply, short or long, carries the controller's on-bits; a
// spoilt one (noise on the line, a status byte alone) shows nothing of them.
bool ShowsOutlets(const DecodedReply& reply);

// A reply frame came back that shows nothing of the outlets: the controller
// is there, and what it has on is unknown.
bool Spoilt(const DecodedReply& reply);

// The outlets the controller may have on. An outlet joins when a switch frame
// sent it on or a good status reply shows it on, and leaves only when a good
// status reply shows it off: a frame that switches it off can be lost, or the
// controller may not act on it. After a spoilt reply any outlet may be on;
// silence and a lost question leave the set as it was.
int64_t MaybeOnAfterReply(int64_t maybeOn, const DecodedReply& reply);

// Outlets that may be on and that no pulse drives any more: every reading
// tells the controller to switch them off until its status shows them off.
int64_t OutletsToSwitchOff(int64_t maybeOn, int64_t lightMask);

// Every polling pass reads the controller first while an outlet is in use or
// still to be switched off; otherwise the controller is left alone.
bool ControllerDue(int64_t lightMask, int64_t maybeOn);

// A run starts not knowing what an earlier run left on, so every reading reads
// the controller's status, whatever the schedule, until a reply has shown it.
bool ReadingReadsController(int64_t lightMask, int64_t maybeOn, bool statusKnown);

// The controller is read only to learn what an earlier run left on: a bus
// without a controller must not notice the question.
bool OnlyAsking(int64_t lightMask, int64_t maybeOn, bool statusKnown);

// No reply frame came back: the question got no echo, or nothing on the bus
// answered it. A spoilt reply came from a controller that is there.
bool Unanswered(const DecodedReply& reply);

// The question went out on the bus, whatever came back: silence or a spoilt
// reply ends the close's question as a good reply does. A question that got
// no echo never reached the bus and is asked again on the reopened port.
bool ReachedTheBus(const DecodedReply& reply);

// Only a reply that shows the controller's outlets settles what is on, until
// a spoilt one makes it unknown again; silence (a loose cable, say) changes
// nothing, and while unknown the next reading asks.
bool StatusKnownAfter(bool known, const DecodedReply& reply);

// The outlets as each switch frame is to carry them: an outlet out of the
// schedule at the moment the frame goes out is off, whatever the plan made
// earlier said.
OutletPlan WithinSchedule(const OutletPlan& plan, int64_t lightMask);

// Before the run's first plan an outlet in use is left as the controller has
// it: on through the interval when it may be on.
OutletPlan AsTheControllerHasThem(int64_t maybeOn);

// One switch frame of the close, and the outlets it switches off.
struct SwitchOffFrame {
  std::string body;
  int64_t switchesOff = 0;
};

// The switch frames that end a run: one for each group of three that holds an
// outlet to be switched off, that outlet off. An outlet in use in the same
// group keeps what its plan still has to run `elapsed` tenths into the plan's
// interval, so it is left as it is.
std::vector<SwitchOffFrame> SwitchOffFrames(const OutletPlan& plan, int64_t lightMask, int64_t maybeOn, int64_t elapsed);

}  // namespace krv::lights
