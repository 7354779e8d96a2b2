#pragma once

#include <cstddef>
#include <string_view>

namespace krv {

// Text comparisons of the system (state names, labels, port names) ignore the
// case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Position of the first occurrence of `needle` in `text`, or npos.
size_t FindIgnoringCase(std::string_view text, std::string_view needle);

}  // namespace krv
