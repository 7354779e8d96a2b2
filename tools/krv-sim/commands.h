#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "krv-sim/record.h"

namespace krv::sim {

// A fault by its name in commands and scripts: "none", "no-answer", "silence",
// "bad-checksum", "wrong-address", "wrong-start", "echo-mismatch",
// "status-only", "levels-length", "drop", "drop-mid-reply", "unit-off".
std::optional<Fault> FaultNamed(std::string_view name);

// A fault script: one line per fault, "<request index> <fault name> [status byte]",
// the index counting request frames from 0; "#" starts a comment.
std::optional<std::map<int64_t, FaultSpec>> ParseFaultScript(std::string_view text);

}  // namespace krv::sim
