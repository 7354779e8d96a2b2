/*
 * Decides which addresses get a file of their own, names that file, and folds the light-sensor
 * statuses into good plus a light flag.
 */
#include "protocol/datafiles/monitor_file.h"

#include "protocol/link/addresses.h"

namespace krv::datafiles {

namespace {
constexpr int64_t kStatusGood = 1;
constexpr int64_t kStatusGoodLightOff = 3;
constexpr int64_t kStatusGoodLightOn = 4;
}  // namespace

bool IsUnitAddress(int64_t address) {
  return (address >= 1 && address <= 120) || address == kLightControllerAddress;
}

std::string MonitorFileName(int64_t address) {
  return "Monitor" + (address == kLightControllerAddress ? std::string("QB") : std::to_string(address)) + ".txt";
}

FileStatus FileStatusOf(int64_t storedStatus) {
  if (storedStatus == kStatusGoodLightOff) return {kStatusGood, 0};
  if (storedStatus == kStatusGoodLightOn) return {kStatusGood, 1};
  // Any other status, good included, passes through with light 0.
  return {storedStatus, 0};
}

}  // namespace krv::datafiles
