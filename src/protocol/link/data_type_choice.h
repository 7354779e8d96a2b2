#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace krv::link {

// The data kinds chosen on the preferences page: the kinds to acquire and the
// resolutions to save them at. Ch 4 and Ch 1+2 are kept by the settings and
// take no part.
struct DataChoice {
  bool moves = false;
  bool counts = false;
  bool dwell = false;
  bool latency = false;
  bool rest = false;
  bool position = false;
  bool total = false;
  bool half = false;
  bool quad = false;
  bool beam = false;
  bool ch4 = false;
  bool ch12 = false;

  bool operator==(const DataChoice&) const = default;
};

using DataKind = bool DataChoice::*;

// The kinds in the order of the settings file's lines and of the page's columns.
inline constexpr std::array<DataKind, 6> kAcquireKinds = {&DataChoice::moves,    &DataChoice::counts,
                                                          &DataChoice::dwell,    &DataChoice::latency,
                                                          &DataChoice::position, &DataChoice::rest};
inline constexpr std::array<DataKind, 6> kSaveKinds = {&DataChoice::total, &DataChoice::half, &DataChoice::quad,
                                                       &DataChoice::beam,  &DataChoice::ch4,  &DataChoice::ch12};

// The data-type codes whose rows are saved for a typed reply, blank-separated in
// their fixed order; empty when no kind is chosen.
std::string SaveCodes(const DataChoice& choice);

// The data block types every monitor is asked for, bit n for type n.
uint16_t BlockMask(const DataChoice& choice);

// The arguments of the monitor control command: 0x00, then the mask high byte first.
std::string MonitorControlArguments(uint16_t mask);

// Seconds that one monitor's reply of the chosen kinds takes on the link.
float UplinkDelaySeconds(const DataChoice& choice);

// "Uplink delay: 0.7 sec", with the given decimal mark.
std::string UplinkDelayText(float seconds, char decimalMark);

}  // namespace krv::link
