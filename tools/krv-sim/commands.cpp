/*
 * Turns the fault names used in commands and scripts into Fault values, and parses a fault script
 * into a map from request index to FaultSpec. ParseFaultScript checks each script line's name
 * through FaultNamed.
 */
#include "krv-sim/commands.h"

#include <array>
#include <sstream>
#include <utility>

namespace krv::sim {

std::optional<Fault> FaultNamed(std::string_view name) {
  // The lookup is a linear scan for an exact, case-sensitive match; any other text gives nullopt.
  static constexpr std::array<std::pair<std::string_view, Fault>, 12> kNames{{
      {"none", Fault::None},
      {"no-answer", Fault::NoAnswer},
      {"silence", Fault::SilenceAfterEcho},
      {"bad-checksum", Fault::BadChecksum},
      {"wrong-address", Fault::WrongAddress},
      {"wrong-start", Fault::WrongStart},
      {"echo-mismatch", Fault::EchoMismatch},
      {"status-only", Fault::StatusOnly},
      {"levels-length", Fault::LevelsLength},
      {"drop", Fault::DropLink},
      {"drop-mid-reply", Fault::DropMidReply},
      {"unit-off", Fault::UnitOff},
  }};
  for (const auto& [text, fault] : kNames) {
    if (text == name) return fault;
  }
  return std::nullopt;
}

std::optional<std::map<int64_t, FaultSpec>> ParseFaultScript(std::string_view text) {
  std::map<int64_t, FaultSpec> script;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // When there is no "#", find gives npos and the whole line is kept.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    int64_t index = 0;
    std::string name;
    // A line without a leading number is allowed only if it is blank once the comment is stripped.
    // Any other such line fails the whole script.
    if (!(words >> index)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      return std::nullopt;
    }
    if (!(words >> name)) return std::nullopt;
    const std::optional<Fault> fault = FaultNamed(name);
    if (!fault) return std::nullopt;
    FaultSpec spec{*fault};
    unsigned byte = 0;
    // The optional third word is read as hex, so "3 status-only 4A" sets 0x4A. A word that is not
    // hex is ignored, and the status byte keeps its default from FaultSpec.
    if (words >> std::hex >> byte) spec.statusByte = static_cast<uint8_t>(byte);
    // A repeated index keeps the last line's fault.
    script[index] = spec;
  }
  return script;
}

}  // namespace krv::sim
