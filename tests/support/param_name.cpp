/*
 * Turns any text into a gtest-safe name: word characters kept, a sign minus spelled "minus", other
 * runs one underscore.
 */
#include "support/param_name.h"

namespace krv::testing {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

}  // namespace

std::string TestName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A '-' is a sign only before a digit and not after a word character: "-5" gives "minus5", but
    // "a-5" gives "a_5".
    const bool minus = c == '-' && i + 1 < text.size() && IsDigit(text[i + 1]) && (i == 0 || !IsWordChar(text[i - 1]));
    if (!minus && !IsWordChar(c)) {
      gap = true;
      continue;
    }
    if (gap && !name.empty()) name += '_';
    gap = false;
    if (minus) {
      name += "minus";
    } else {
      name += c;
    }
  }
  return name.empty() ? "Empty" : name;
}

}  // namespace krv::testing
