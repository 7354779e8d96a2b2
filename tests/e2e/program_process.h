#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace krv::testing {

// The built program, copied into a folder of its own and started there as a
// user starts it with no display; its standard error comes through a pipe.
// The stop signals start at their default, but for those given, which start
// ignored as under nohup.
class ProgramProcess {
 public:
  explicit ProgramProcess(const std::filesystem::path& folder, const std::set<int>& ignoredSignals = {});
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  // Reads its standard error until `text` is in it: false when it ended first
  // or after 30 s.
  bool WaitForError(const std::string& text);

  // Waits until `done` holds while it runs: false when it ended first or after 30 s.
  bool RunsUntil(const std::function<bool()>& done);

  void Signal(int signal) const;

  // Its wait status once it ended, or nothing when it still runs after 30 s.
  std::optional<int> WaitForEnd();

  const std::string& Errors() const { return stderr_; }

 private:
  bool ReadErrors(int timeoutMs);

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int errors_ = -1;
  std::string stderr_;
  std::optional<int> status_;
};

// What ended it, for a failure message.
std::string DescribeStatus(int status);

}  // namespace krv::testing
