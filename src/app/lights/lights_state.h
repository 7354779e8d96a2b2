#pragma once

#include <array>
#include <cstdint>

#include "protocol/lights/random_generator.h"

namespace krv {

namespace ui {
class Label;
class RoundRectangle;
class Canvas;
}  // namespace ui

// Powers of two for bit tests: element i is 2 to the power i.
inline constexpr std::array<int64_t, 32> BitMask = [] {
  std::array<int64_t, 32> bits{};
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = int64_t{1} << i;
  return bits;
}();

// The outlets in use, the light requests, the outlet plan of the coming
// interval and today's anchors of the pulse starts.
struct LightsState {
  int64_t LightMask = 0;
  int64_t LightMaskNext = 0;
  bool TransmitLights = false;
  bool SendRamp = false;
  bool OntimeChange = false;
  // The outlets the controller may have on (bit k: outlet k + 1): those of
  // them no longer in use are switched off at every reading, and at close,
  // until the controller's status shows them off.
  int64_t OutletsMaybeOn = 0;
  // A run starts not knowing what an earlier run left on; until a status
  // reply has shown the outlets, every reading and a close ask for it. A
  // spoilt reply makes it unknown again, with every outlet perhaps on.
  bool StatusKnown = false;
  // The status request in flight was sent only for that: unanswered, it
  // leaves no trace.
  bool OnlyAsking = false;
  // Outlet k + 1 in the coming interval; times in tenths of a second.
  std::array<bool, 6> OnLamp{};
  std::array<int64_t, 6> Lamp2Go{};
  std::array<int64_t, 6> RampChannel{};
  std::array<int64_t, 6> IntensityChannel{};
  int64_t PlanBinStart = 0;  // the start of the interval the plan counts from, seconds
  // The deviate each pulse used last and the latest of each kind.
  std::array<double, 8> MyLastRandom{};
  double LastRandomGaussian = 0;
  double LastRandomUniform = 0;
  int64_t TimeofToday = 0;
  int64_t OnTimeMin = 0;
  int64_t OnTimeMax = 0;
  int64_t OnTimeDefault = 0;
  // Varies the repeat of randomised pulses; seeded at start-up from the tick counter.
  lights::RandomGen Random;
};

// The lights page's controls and the outlet boxes, cloned at start-up: pulse k
// 0..7, outlet 0..5 (the outlet boxes 1..6, index 0 empty).
struct LightsPageControls {
  std::array<ui::Label*, 8> PulseLabel{};
  std::array<std::array<ui::Label*, 8>, 15> Colon{};  // [column][pulse row]
  std::array<std::array<ui::Label*, 8>, 15> Time{};   // [column][pulse row]
  std::array<std::array<ui::RoundRectangle*, 8>, 6> MyCheckBox{};
  std::array<ui::Label*, 6> ChannelLabel{};
  std::array<ui::Label*, 8> RanPerLabel{};
  std::array<ui::RoundRectangle*, 7> LightBox{};
  std::array<ui::Label*, 7> LightNumber{};
  std::array<ui::Label*, 8> IntensityLabel{};
  std::array<std::array<ui::Canvas*, 8>, 6> ChannelCheckBox{};
  std::array<std::array<ui::Canvas*, 8>, 6> ChannelGroupBox{};
  ui::Label* RapidOnLabel = nullptr;
  ui::Label* RapidPeriodLabel = nullptr;
};

}  // namespace krv
