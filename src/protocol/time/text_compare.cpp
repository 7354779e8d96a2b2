/*
 * Compares and searches text without regard to letter case, one character at a time through
 * std::tolower.
 */
#include "protocol/time/text_compare.h"

#include <algorithm>
#include <cctype>

namespace krv {

namespace {
bool SameLetter(char a, char b) {
  // The cast to unsigned char keeps negative chars, such as bytes from 128 up, a valid input to
  // std::tolower.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

size_t FindIgnoringCase(std::string_view text, std::string_view needle) {
  const auto it = std::search(text.begin(), text.end(), needle.begin(), needle.end(), SameLetter);
  // An empty needle is found at position 0, even in an empty text.
  return it == text.end() && !needle.empty() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

}  // namespace krv
