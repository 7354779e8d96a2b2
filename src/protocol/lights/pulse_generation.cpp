/*
 * Plans one reading of the light controller. PlanLights moves each finished repeating pulse to its
 * next occurrence (CurrentStart, with a random offset from RandomFactor), evaluates every pulse at
 * the start of the coming interval (PulseAt), and merges the pulses in each outlet's column
 * (CombineOutlet). Pulses are handled in index order against one RandomMemory, so pulses moved in
 * the same reading can share one deviate. Times here are in tenths.
 */
#include "protocol/lights/pulse_generation.h"

#include <algorithm>
#include <cmath>

#include "protocol/time/text_number.h"

namespace krv::lights {

namespace {

constexpr int64_t kFullLevel = 10000;
// The randomPer values that choose a normal or a uniform offset; any other value gives a factor of
// 0.
constexpr int64_t kRandomNormal = 1;
constexpr int64_t kRandomUniform = 2;

// Nearest whole number, halves away from zero, within lo..hi.
int64_t RoundedWithin(double value, int64_t lo, int64_t hi) {
  return static_cast<int64_t>(std::clamp(std::round(value), static_cast<double>(lo), static_cast<double>(hi)));
}

// The random factor of pulse j moved on: the latest deviate of its kind, or a
// fresh one when the pulse has used that value already; a normal factor
// beyond plus or minus 1 is drawn again.
float RandomFactor(int64_t kind, int64_t sigma, size_t j, RandomMemory& memory, const RandomDraws& draws) {
  if (kind == kRandomNormal) {
    for (;;) {
      // A new deviate is drawn only when this pulse has used the latest one; otherwise it takes
      // the one another pulse drew. After the first pass the pulse has used it, so a rejected
      // factor always brings a new draw.
      if (memory.myLastRandom[j] == memory.lastGaussian) memory.lastGaussian = draws.gaussian();
      memory.myLastRandom[j] = memory.lastGaussian;
      // sigma is a percent: sigma 20 and a deviate of 1.5 give 0.3.
      const auto x = static_cast<float>(static_cast<double>(sigma) * memory.lastGaussian / 100);
      if (!(std::fabs(x) > 1)) return x;
    }
  }
  if (kind == kRandomUniform) {
    if (memory.myLastRandom[j] == memory.lastUniform) memory.lastUniform = draws.uniform();
    memory.myLastRandom[j] = memory.lastUniform;
    return static_cast<float>((2 * memory.lastUniform - 1) * static_cast<double>(sigma) / 100);
  }
  return 0;
}

// x times the gap, rounded to whole intervals, a half going to the larger number.
int64_t RandomOffset(float x, int64_t gap, int64_t g) {
  const auto s = static_cast<float>(static_cast<double>(x) * static_cast<double>(gap));
  // Factor 0.5 of a gap of 100 with g 30: s is 50, and 50/30 + 0.5 floors to 2, an offset of 60; s
  // of -45 gives -1.5 + 0.5 = -1, so -30.
  return g * static_cast<int64_t>(std::floor(static_cast<double>(s) / static_cast<double>(g) + 0.5));
}

// The start (tenths) of pulse j's occurrence at the coming interval: a
// repeating pulse that has ended moves on by the fewest whole periods that
// put its end after now, plus one random offset.
int64_t CurrentStart(const PulseSchedule& schedule, size_t j, Interval interval, RandomMemory& memory,
                     const RandomDraws& draws) {
  const int64_t per = schedule.period[j] * 10;
  const int64_t dur = schedule.duration[j];
  const int64_t start = schedule.onTime[j] * 10;
  if (per <= 0 || start + dur > interval.now) return start;
  // The off time, rounded down to whole intervals, scales the offset: period 100, duration 50 and
  // g 30 give a gap of 30.
  const int64_t gap = interval.g * (std::max<int64_t>(per - dur, 0) / interval.g);
  // Start 0, duration 50, period 100 at now 120: 1 + 70/100 floors to 1, a start of 100 ending at
  // 150. At now 150 the count is 2, so the end lies after now before the offset.
  const auto periods = static_cast<int64_t>(std::floor(1 + static_cast<double>(interval.now - start - dur) / static_cast<double>(per)));
  const float x = RandomFactor(schedule.randomPer[j], schedule.randomSigma, j, memory, draws);
  return start + periods * per + RandomOffset(x, gap, interval.g);
}

}  // namespace

Interval IntervalOf(int64_t lastBinStart, int64_t updateInt) { return {lastBinStart * 10, updateInt * 10}; }

PulseState PulseAt(int64_t start, int64_t duration, int64_t rampTime, std::string_view intensityText, Interval interval) {
  const int64_t end = start + duration;
  if (start > interval.now || interval.now >= end) return {};
  float fraction = 1;
  int64_t rampRemainder = 0;
  if (rampTime > 0) {
    // Start 0, ramp 100, now 20, g 30: 80 tenths of ramp remain, cut to 30.
    rampRemainder = std::max<int64_t>(start + rampTime - interval.now, 0);
    // The level at the interval's end: (20 + 30) / 100 = 0.5, so an intensity of 8000 gives 4000.
    fraction = static_cast<float>(
        std::min(static_cast<double>(interval.now + interval.g - start) / static_cast<double>(rampTime), 1.0));
  }
  const auto text = static_cast<double>(LeadingNumber(intensityText));
  return {.on = true,
          .toGo = end - interval.now,
          .rampLeft = std::min(rampRemainder, interval.g),
          .level = RoundedWithin(text * static_cast<double>(fraction), 0, kFullLevel)};
}

OutletState CombineOutlet(const PulseValues& cells, const std::array<PulseState, kPulseCount>& pulses, int64_t g) {
  // AnyOn pulses: the latest end wins; AllOn pulses: the earliest, and any one off switches the outlet off.
  bool anyAnyOn = false, someOn = false;
  double sum = 0;
  int64_t anyTime = 0, anyRamp = 0;
  bool anyAllOn = false, allOn = true;
  double product = 1;
  int64_t allTime = kWordMax, allRamp = kWordMax;
  for (size_t i = 0; i < kPulseCount; ++i) {
    const PulseState& pulse = pulses[i];
    const auto level = static_cast<double>(pulse.level);
    if (cells[i] == kAnyOn) {
      anyAnyOn = true;
      if (!pulse.on) continue;
      someOn = true;
      if (pulse.toGo > anyTime) {
        anyTime = pulse.toGo;
        anyRamp = pulse.rampLeft;
      }
      sum = sum + level / kFullLevel;
    } else if (cells[i] == kAllOn) {
      anyAllOn = true;
      if (pulse.on) {
        if (pulse.toGo < allTime) {
          allTime = pulse.toGo;
          allRamp = pulse.rampLeft;
        }
        product = product * level / kFullLevel;
      } else {
        allOn = false;
        // Once one AllOn pulse is off, the outlet stays off. A later pulse cannot lower time below
        // 0, since its toGo is positive, and the product stays 0.
        allTime = allRamp = 0;
        product = 0;
      }
    }
  }

  bool on = false;
  int64_t time = 0, ramp = 0;
  double t = 0;
  // With both kinds, every AllOn and at least one AnyOn pulse must be on. The earlier-ending side
  // sets time and ramp.
  if (anyAllOn && anyAnyOn) {
    on = allOn && someOn;
    const bool allSide = allTime <= anyTime;
    time = allSide ? allTime : anyTime;
    ramp = allSide ? allRamp : anyRamp;
    t = product * sum * kFullLevel;
  } else if (anyAllOn) {
    on = allOn;
    time = allTime;
    ramp = allRamp;
    t = kFullLevel * product;
  } else if (anyAnyOn) {
    on = someOn;
    time = anyTime;
    ramp = anyRamp;
    t = kFullLevel * sum;
  }
  return {.onLamp = on,
          .lamp2Go = time < g ? time : kWordMax,
          .rampChannel = ramp,
          .intensityChannel = RoundedWithin(t, 0, kFullLevel)};
}

LightsPlan PlanLights(const PulseSchedule& schedule, Interval interval, RandomMemory random, const RandomDraws& draws) {
  LightsPlan plan{.onTime = schedule.onTime, .random = random, .outlets = {}};
  std::array<PulseState, kPulseCount> pulses{};
  for (size_t j = 0; j < kPulseCount; ++j) {
    const int64_t start = CurrentStart(schedule, j, interval, plan.random, draws);
    // Start times are kept in whole seconds, so the tenths are truncated. Any moved start sets
    // onTimeChanged.
    if (start / 10 != plan.onTime[j]) plan.onTimeChanged = true;
    plan.onTime[j] = start / 10;
    pulses[j] = PulseAt(start, schedule.duration[j], schedule.rampTime[j], schedule.intensityTexts[j], interval);
  }
  for (size_t k = 0; k < kOutletCount; ++k) {
    if ((schedule.lightMask & (int64_t{1} << k)) == 0) continue;
    const OutletState outlet = CombineOutlet(schedule.channelCheck[k], pulses, interval.g);
    plan.outlets.onLamp[k] = outlet.onLamp;
    plan.outlets.lamp2Go[k] = outlet.lamp2Go;
    plan.outlets.rampChannel[k] = outlet.rampChannel;
    plan.outlets.intensityChannel[k] = outlet.intensityChannel;
  }
  plan.requestFrames = schedule.lightMask != 0 || schedule.switchOff != 0;
  plan.sendRamp = schedule.lightMask != 0 && OptionOf(schedule.rampRapidSelect) != IntensityOption::None;
  return plan;
}

}  // namespace krv::lights
