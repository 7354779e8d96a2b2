/*
 * Moves one entry along a list of offered values.
 */
#include "protocol/settings/step_lists.h"

#include <algorithm>

namespace krv::prefs {

ListStep StepInList(std::span<const int64_t> list, int64_t value, bool up) {
  const auto found = std::find(list.begin(), list.end(), value);
  const bool listed = found != list.end();
  // An unlisted value starts from the last entry; the list must not be empty.
  const auto from = listed ? found : list.end() - 1;
  if (up) return {.value = from + 1 != list.end() ? *(from + 1) : *from, .listed = listed};
  return {.value = from != list.begin() ? *(from - 1) : *from, .listed = listed};
}

}  // namespace krv::prefs
