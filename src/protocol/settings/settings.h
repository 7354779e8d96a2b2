#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "protocol/link/data_type_choice.h"

namespace krv::settings {

// The settings the window keeps as plain values and the settings file persists:
// the reading interval, the monitor range, the port, the tapper and the light
// schedule (pulse k 0..7, outlet 0..5) and the data kinds chosen.
struct Settings {
  int64_t UpdateInt = 0;
  int64_t MonitorMin = 0;
  int64_t MonitorMax = 0;
  std::string CommPort;
  int64_t TapCount = 0;
  int64_t TapInterval = 0;
  std::array<int64_t, 8> OnTime{};
  std::array<int64_t, 8> Duration{};
  std::array<int64_t, 8> Period{};
  std::array<std::array<int64_t, 8>, 6> ChannelCheck{};  // [outlet][pulse]
  std::array<std::array<int64_t, 7>, 6> ChannelGroup{};  // [outlet][gap]
  std::array<int64_t, 8> RandomPer{};
  int64_t RandomSigma = 0;
  std::string RampRapidSelect;
  std::array<int64_t, 8> RampTime{};
  link::DataChoice DataKinds;  // the data-kind squares of the preferences page

  bool operator==(const Settings&) const = default;
};

}  // namespace krv::settings
