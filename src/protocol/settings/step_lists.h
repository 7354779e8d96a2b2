#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace krv::prefs {

// The reading intervals the preferences page offers and the settings file
// accepts, in seconds.
inline constexpr std::array<int64_t, 23> kReadingIntervals = {
    1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60, 120, 180, 240, 300, 360, 600, 720, 900, 1200, 1800, 3600};

// The tap intervals the preferences page offers: 1 2 3 4 5 6 10 12 15 20 30 60
// minutes, in seconds.
inline constexpr std::array<int64_t, 12> kTapIntervals = {60, 120, 180, 240, 300, 360, 600, 720, 900, 1200, 1800, 3600};

struct ListStep {
  int64_t value = 0;    // the entry stepped to
  bool listed = false;  // whether the value stepped from is an entry
};

// One entry up or down from the first entry equal to the value, stopping at
// either end. A value that is no entry counts as the last entry.
ListStep StepInList(std::span<const int64_t> list, int64_t value, bool up);

}  // namespace krv::prefs
