#pragma once

#include <string>

namespace krv::screens {

// The status line's version text: "v" major.minor.patch and the maker's name.
std::string VersionText(int major, int minor, int patch);

}  // namespace krv::screens
