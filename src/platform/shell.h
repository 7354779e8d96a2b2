#pragma once

#include <optional>
#include <string>

namespace krv::platform {

class Shell {
 public:
  virtual ~Shell() = default;
  // Runs the command through the system shell and returns its exit code
  // (-1 when it could not be run).
  virtual int Run(const std::string& command) = 0;
};

// Keeps the operating system from putting the program to sleep while it runs in
// the background: the exit code of the command run, or none where the platform
// needs no command (every platform but macOS).
std::optional<int> DisableAppSleep(Shell& shell);

class PosixShell final : public Shell {
 public:
  int Run(const std::string& command) override;
};

}  // namespace krv::platform
