/*
 * Builds the program's port list: extra paths first under their file names, then system ports,
 * each bridge-vendor port renamed by its count.
 */
#include "platform/port_names.h"

#include <filesystem>
#include <sstream>

namespace krv::platform {

std::vector<ListedPort> NamePorts(const std::vector<SystemPort>& system, const std::string& extraPorts) {
  std::vector<ListedPort> listed;
  std::istringstream extras(extraPorts);
  for (std::string path; std::getline(extras, path, ':');) {
    // Empty pieces, as from "::" or a trailing colon, are skipped.
    if (path.empty()) continue;
    listed.push_back({std::filesystem::path(path).filename().string(), path});
  }
  int bridges = 0;
  for (const SystemPort& port : system) {
    // A port with no vendor id never matches, since an empty optional compares unequal to any int.
    if (port.vendorId == kBridgeVendorId) {
      ++bridges;
      listed.push_back({bridges == 1 ? "SLAB_USBtoUART" : "SLAB_USBtoUART" + std::to_string(bridges),
                        port.location});
    } else {
      listed.push_back({port.name, port.location});
    }
  }
  return listed;
}

}  // namespace krv::platform
