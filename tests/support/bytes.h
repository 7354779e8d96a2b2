#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace krv::testing {

// Bytes from hexadecimal pairs separated by blanks: "55 7F A0 8B".
inline std::string Hex(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string bytes;
  for (unsigned value; in >> std::hex >> value;) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// The bytes as hexadecimal pairs, for readable failure messages.
inline std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    if (!text.empty()) text.push_back(' ');
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 15]);
  }
  return text;
}

}  // namespace krv::testing
