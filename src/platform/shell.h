#pragma once

#include <string>

namespace krv::platform {

class Shell {
 public:
  virtual ~Shell() = default;
  // Runs the command through the system shell and returns its exit code
  // (-1 when it could not be run).
  virtual int Run(const std::string& command) = 0;
};

class PosixShell final : public Shell {
 public:
  int Run(const std::string& command) override;
};

}  // namespace krv::platform
