/*
 * Runs commands by spawning /bin/sh and waiting for it, and on macOS uses that to turn off app
 * sleep.
 */
#include "platform/shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace krv::platform {

std::optional<int> DisableAppSleep([[maybe_unused]] Shell& shell) {
#ifdef __APPLE__
  return shell.Run("defaults write NSGlobalDomain NSAppSleepDisabled -bool YES");
#else
  return std::nullopt;
#endif
}

int PosixShell::Run(const std::string& command) {
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    return -1;
  }
  int status = 0;
  // An interrupted wait is waited again; any other wait error gives -1.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child killed by a signal has no exit code and also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace krv::platform
