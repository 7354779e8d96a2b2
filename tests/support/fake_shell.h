/*
 * Records each command passed to Run and returns the exitCode the test set, without running
 * anything.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"

namespace krv::testing {

class FakeShell final : public platform::Shell {
 public:
  int Run(const std::string& command) override {
    commands.push_back(command);
    return exitCode;
  }
  std::vector<std::string> commands;
  int exitCode = 0;
};

}  // namespace krv::testing
