/*
 * Checks how NamePorts names the system ports and the extra paths given as its second argument.
 */
#include <gtest/gtest.h>

#include "platform/port_names.h"

namespace krv::platform {
namespace {

TEST(NamePorts, BridgesTakeTheBridgeNameInListingOrder) {
  const std::vector<SystemPort> system = {
      {"ttyS0", "/dev/ttyS0", std::nullopt},
      {"ttyUSB0", "/dev/ttyUSB0", kBridgeVendorId},
      {"ttyUSB1", "/dev/ttyUSB1", 0x0403},
      {"ttyUSB2", "/dev/ttyUSB2", kBridgeVendorId},
      {"ttyUSB3", "/dev/ttyUSB3", kBridgeVendorId},
  };
  const std::vector<ListedPort> expected = {
      {"ttyS0", "/dev/ttyS0"},
      {"SLAB_USBtoUART", "/dev/ttyUSB0"},
      {"ttyUSB1", "/dev/ttyUSB1"},
      {"SLAB_USBtoUART2", "/dev/ttyUSB2"},
      {"SLAB_USBtoUART3", "/dev/ttyUSB3"},
  };
  // The first bridge takes the bare name and each later one a suffix from 2 that counts bridges
  // only: ttyUSB1, of another vendor, neither takes the name nor uses up a number.
  EXPECT_EQ(NamePorts(system, ""), expected);
}

TEST(NamePorts, ExtraPortsComeFirstUnderTheirFileNames) {
  const std::vector<SystemPort> system = {{"ttyUSB0", "/dev/ttyUSB0", kBridgeVendorId}};
  const std::vector<ListedPort> expected = {
      {"SLAB_USBtoUART", "/tmp/a/SLAB_USBtoUART"},
      {"sim2", "/tmp/b/sim2"},
      {"SLAB_USBtoUART", "/dev/ttyUSB0"},
  };
  // An extra port whose file name matches the bridge name does not advance the bridge count, so
  // two entries share SLAB_USBtoUART.
  EXPECT_EQ(NamePorts(system, "/tmp/a/SLAB_USBtoUART::/tmp/b/sim2"), expected);
}

}  // namespace
}  // namespace krv::platform
