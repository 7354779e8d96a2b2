#pragma once

#include <cstdint>
#include <string>

namespace krv::datafiles {

// Rows of a unit kept while its file cannot be written; past this they are dropped.
inline constexpr size_t kPendingLimit = size_t{4} << 20;

// A unit with a file of its own: monitors 1 to 120 and the light controller.
bool IsUnitAddress(int64_t address);

// "Monitor7.txt" for monitor 7, "MonitorQB.txt" for the light controller.
std::string MonitorFileName(int64_t address);

// The status and light-sensor flag that a unit's rows carry.
struct FileStatus {
  int64_t status;
  int64_t light;
};

// Good readings with the light sensor off (3) or on (4) are written as good (1).
FileStatus FileStatusOf(int64_t storedStatus);

}  // namespace krv::datafiles
