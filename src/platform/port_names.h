#pragma once

#include <optional>
#include <string>
#include <vector>

namespace krv::platform {

// A port as the operating system lists it.
struct SystemPort {
  std::string name;      // e.g. "ttyUSB0"
  std::string location;  // e.g. "/dev/ttyUSB0"
  std::optional<int> vendorId;
};

// A port under the name the program lists and opens it by.
struct ListedPort {
  std::string name;
  std::string location;
  bool operator==(const ListedPort&) const = default;
};

inline constexpr int kBridgeVendorId = 0x10C4;

// Names the ports as on the platform the bus interface was made for: each USB-UART
// bridge of the bridge vendor becomes "SLAB_USBtoUART", then "SLAB_USBtoUART2",
// "SLAB_USBtoUART3"... in listing order; other ports keep their names. The
// pseudo-terminal links of extraPorts (colon-separated paths, from the test seam
// KRV_EXTRA_PORTS) come first, each under its file name.
std::vector<ListedPort> NamePorts(const std::vector<SystemPort>& system, const std::string& extraPorts);

}  // namespace krv::platform
