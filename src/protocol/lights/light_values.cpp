/*
 * Reads the intensity option from its text, ignoring letter case. Any text but Ramp or Rapid,
 * empty text included, gives None.
 */
#include "protocol/lights/light_values.h"

#include "protocol/time/text_compare.h"

namespace krv::lights {

IntensityOption OptionOf(std::string_view rampRapidSelect) {
  if (EqualsIgnoringCase(rampRapidSelect, "Ramp")) return IntensityOption::Ramp;
  if (EqualsIgnoringCase(rampRapidSelect, "Rapid")) return IntensityOption::Rapid;
  return IntensityOption::None;
}

}  // namespace krv::lights
