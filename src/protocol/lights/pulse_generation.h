#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "protocol/lights/light_values.h"

namespace krv::lights {

// The schedule as it stands at a reading, after the timing check.
struct PulseSchedule {
  PulseValues onTime{};    // seconds
  PulseValues duration{};  // tenths
  PulseValues period{};    // seconds
  PulseValues randomPer{};
  PulseValues rampTime{};  // tenths
  std::array<std::string, kPulseCount> intensityTexts;
  int64_t randomSigma = 0;  // percent
  ChannelMatrix channelCheck{};
  int64_t lightMask = 0;
  int64_t switchOff = 0;  // outlets left on that no pulse drives any more
  std::string rampRapidSelect;
};

// The deviates last drawn and those each pulse used last: a pulse moved on
// reuses the latest deviate of its kind until it has used that value.
struct RandomMemory {
  std::array<double, kPulseCount> myLastRandom{};
  double lastGaussian = 0;
  double lastUniform = 0;
};

struct RandomDraws {
  std::function<double()> gaussian;  // a standard normal deviate
  std::function<double()> uniform;   // a uniform deviate in [0, 1)
};

// The reading interval: now = the bin start, g = its length, both in tenths.
struct Interval {
  int64_t now = 0;
  int64_t g = 0;
};
Interval IntervalOf(int64_t lastBinStart, int64_t updateInt);

// One pulse at the start of the coming interval.
struct PulseState {
  bool on = false;
  int64_t toGo = 0;      // tenths until it ends, when on
  int64_t rampLeft = 0;  // the part of its ramp within the interval
  int64_t level = 0;     // 0..10000 it gives at the end of the interval
};

// A pulse occurrence from `start` to `start` + `duration` (tenths).
PulseState PulseAt(int64_t start, int64_t duration, int64_t rampTime, std::string_view intensityText, Interval interval);

// One outlet from its matrix column, the pulses combined.
struct OutletState {
  bool onLamp = false;
  int64_t lamp2Go = 0;
  int64_t rampChannel = 0;
  int64_t intensityChannel = 0;
};
OutletState CombineOutlet(const PulseValues& cells, const std::array<PulseState, kPulseCount>& pulses, int64_t g);

// Everything one reading's pulse generation decides.
struct LightsPlan {
  PulseValues onTime{};  // the start times, moved pulses on
  RandomMemory random;
  OutletPlan outlets;
  bool onTimeChanged = false;  // a start time moved: set OntimeChange (never cleared here)
  // Outlets in use or to be switched off: set TransmitLights, and SendRamp = sendRamp.
  bool requestFrames = false;
  bool sendRamp = false;
};

// Moves finished repeating pulses on by whole periods (with their random
// offsets), works out every pulse at the start of the coming interval and
// combines them per outlet in use.
LightsPlan PlanLights(const PulseSchedule& schedule, Interval interval, RandomMemory random, const RandomDraws& draws);

}  // namespace krv::lights
