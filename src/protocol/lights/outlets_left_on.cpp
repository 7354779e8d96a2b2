/*
 * Tracks which outlets the light controller may still have on, and decides when it must be written
 * to or only read. A reply's on-bits set the maybe-on mask exactly, while a spoilt reply widens it
 * to every outlet. Outlets maybe on but outside the light mask are switched off by group frames
 * built from the plan as it stands at the interval's close. StatusKnownAfter carries the
 * status-known flag from reply to reply, and with the masks it decides whether a reading reads the
 * controller or only asks it.
 */
#include "protocol/lights/outlets_left_on.h"

#include "protocol/lights/light_frames.h"
#include "protocol/link/status_codes.h"

namespace krv::lights {

namespace {

constexpr size_t kOnBitsValue = 1;  // the status reply's on-bits byte in DataCounts

bool Has(int64_t outlets, size_t k) { return (outlets >> k & 1) != 0; }

// The plan of an outlet in use, `elapsed` tenths later; off once its off-time passed.
void RunOn(OutletPlan& plan, size_t k, int64_t elapsed) {
  // An outlet with the off-time 65535 stays on however much time passes.
  if (!plan.onLamp[k] || plan.lamp2Go[k] == kWordMax) return;
  plan.lamp2Go[k] -= elapsed;
  // Example: an off-time of 50 and 60 tenths elapsed leave -10, so the outlet is planned off.
  if (plan.lamp2Go[k] <= 0) plan.onLamp[k] = false;
}

}  // namespace

bool ShowsOutlets(const DecodedReply& reply) {
  const bool good = reply.status == StatusGood || reply.status == StatusGoodLightOff || reply.status == StatusGoodLightOn;
  // The on-bits byte is read only from a good reply without data blocks that is long enough to
  // hold it.
  return good && !reply.typedData && reply.DataCounts.size() > kOnBitsValue;
}

bool Spoilt(const DecodedReply& reply) {
  return reply.status != StatusNone && !Unanswered(reply) && !ShowsOutlets(reply);
}

int64_t MaybeOnAfterReply(int64_t maybeOn, const DecodedReply& reply) {
  if (ShowsOutlets(reply)) return reply.DataCounts[kOnBitsValue] & kEveryOutlet;
  // A reply that reached the controller but shows no outlets leaves every outlet possibly on; no
  // reply at all keeps the old mask.
  return Spoilt(reply) ? kEveryOutlet : maybeOn;
}

// Example: maybeOn 0b000101 and mask 0b000001 give 0b000100, so outlet 3 must be switched off.
int64_t OutletsToSwitchOff(int64_t maybeOn, int64_t lightMask) { return maybeOn & ~lightMask & kEveryOutlet; }

bool ControllerDue(int64_t lightMask, int64_t maybeOn) {
  return lightMask != 0 || OutletsToSwitchOff(maybeOn, lightMask) != 0;
}

bool ReadingReadsController(int64_t lightMask, int64_t maybeOn, bool statusKnown) {
  return !statusKnown || ControllerDue(lightMask, maybeOn);
}

bool OnlyAsking(int64_t lightMask, int64_t maybeOn, bool statusKnown) {
  return !statusKnown && !ControllerDue(lightMask, maybeOn);
}

bool Unanswered(const DecodedReply& reply) {
  return reply.status == StatusNoConnection || reply.status == StatusNoResponse || reply.status == StatusEchoMismatch;
}

bool ReachedTheBus(const DecodedReply& reply) {
  return reply.status != StatusNone && reply.status != StatusNoConnection && reply.status != StatusEchoMismatch;
}

bool StatusKnownAfter(bool known, const DecodedReply& reply) {
  // Only a reply that shows the outlets makes the status known. A known status is lost on a spoilt
  // reply.
  return ShowsOutlets(reply) || (known && !Spoilt(reply));
}

// Outlets outside the mask are planned fully off, with no time, ramp or intensity.
OutletPlan WithinSchedule(const OutletPlan& plan, int64_t lightMask) {
  OutletPlan within = plan;
  for (size_t k = 0; k < kOutletCount; ++k) {
    if (Has(lightMask, k)) continue;
    within.onLamp[k] = false;
    within.lamp2Go[k] = 0;
    within.rampChannel[k] = 0;
    within.intensityChannel[k] = 0;
  }
  return within;
}

OutletPlan AsTheControllerHasThem(int64_t maybeOn) {
  OutletPlan plan;
  for (size_t k = 0; k < kOutletCount; ++k) {
    plan.onLamp[k] = Has(maybeOn, k);
    // The off-time 65535 keeps RunOn from ever turning these outlets off.
    plan.lamp2Go[k] = kWordMax;
  }
  return plan;
}

std::vector<SwitchOffFrame> SwitchOffFrames(const OutletPlan& plan, int64_t lightMask, int64_t maybeOn, int64_t elapsed) {
  const int64_t switchOff = OutletsToSwitchOff(maybeOn, lightMask);
  OutletPlan atClose = plan;
  for (size_t k = 0; k < kOutletCount; ++k) {
    if (Has(lightMask, k)) {
      RunOn(atClose, k, elapsed);
    } else {
      // Outlets outside the mask go out off in their group's frame, whatever the plan held.
      atClose.onLamp[k] = false;
    }
  }
  std::vector<SwitchOffFrame> frames;
  for (size_t first = 0; first < kOutletCount; first += kGroupSize) {
    const int64_t group = int64_t{0b111} << first;
    // A group gets a frame only when one of its outlets must be switched off. The frame still
    // carries the plan of that group's other outlets.
    if ((switchOff & group) != 0) frames.push_back({OutletSwitchBody(atClose, first), switchOff & group});
  }
  return frames;
}

}  // namespace krv::lights
