#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

inline constexpr size_t kPortRows = 8;
inline constexpr int64_t kPortOpenColour = 0x000000;
inline constexpr int64_t kPortFailedColour = 0xFF0000;
inline constexpr int64_t kPortOtherColour = 0x808080;

// The name a port is shown and chosen by: its listed name cut to 24 characters;
// a bridge of the interface unit (a name holding "SLAB") shows as
// "ZentravikHOBX", or "ZentravikHOBX1" when a number other than 0 follows the
// bridge name.
std::string PortDisplayName(std::string_view listedName);

struct PortRow {
  std::string text;
  int64_t colour = kPortOtherColour;
};

struct PortSearch {
  std::array<PortRow, kPortRows> rows;
  bool open = false;
  std::string banner;  // "", "Port Unavailable" or "Select Port"
};

// Lays out the port list for the listed ports and opens the chosen one:
// `open(i)` tries listed port i. Only the first eight ports are shown; the
// first row of the chosen name that opens is used; rows without a port are
// empty and grey. A chosen port that is not
// listed is shown under its stored name in red in row Min(count, 7).
PortSearch SearchPorts(const std::vector<std::string>& listed, const std::string& commPort,
                       const std::function<bool(size_t)>& open);

}  // namespace krv
