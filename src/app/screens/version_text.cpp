/*
 * Builds the version string: major 1, minor 2 and patch 3 give "v1.2.3", then two spaces and the
 * maker's name.
 */
#include "app/screens/version_text.h"

namespace krv::screens {

std::string VersionText(int major, int minor, int patch) {
  return "v" + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) + "  Zentravik Inc";
}

}  // namespace krv::screens
