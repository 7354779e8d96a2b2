#pragma once

#include <cstdint>
#include <string_view>

namespace krv {

// The decimal number at the start of a text, after leading blanks: an optional
// sign, digits and an optional fraction, truncated toward zero. A text without a
// leading number gives 0; a number beyond 64 bits saturates.
int64_t LeadingNumber(std::string_view text);

}  // namespace krv
