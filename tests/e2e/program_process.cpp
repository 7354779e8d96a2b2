/*
 * Starts a fresh copy of the built program as a child process and watches it from the test. The
 * child's standard input and output go to /dev/null and its standard error goes to a pipe.
 * DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are dropped from its environment, and each stop
 * signal is set to ignored or default as asked. Everything the child needs is built before fork,
 * so between fork and exec the child only opens, dups, sets dispositions and its mask, and execs.
 * Afterwards WaitForError and WaitForEnd collect standard error into stderr_ through ReadErrors,
 * RunsUntil and WaitForEnd poll a pidfd for the child's end, and WaitForEnd reaps the child into
 * status_, which the destructor checks.
 */
#include "e2e/program_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace krv::testing {

namespace {

using std::chrono::steady_clock;

// The only signals whose disposition the child sets before exec: SIG_IGN when listed in
// ignoredSignals, otherwise SIG_DFL.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

steady_clock::time_point DeadlineIn30s() { return steady_clock::now() + std::chrono::seconds(30); }

// Clamped at 0 so poll gets a zero timeout once the deadline has passed; a negative timeout would
// make poll wait forever.
int Remaining(steady_clock::time_point deadline) {
  return static_cast<int>(
      std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now()).count()));
}

// What the child needs, made before the fork: the test process runs threads,
// so the child may only make async-signal-safe calls until it execs.
struct ChildSetup {
  std::string path;
  std::vector<char*> environment;
  std::vector<std::pair<int, struct sigaction>> dispositions;
  sigset_t noneBlocked;
  int errors;
};

// Runs in the forked child, and every failure ends it with 127 through _exit, which skips the exit
// handlers and stdio buffers copied from the parent.
[[noreturn]] void ExecChild(ChildSetup& child) {
  const int in = ::open("/dev/null", O_RDONLY);
  const int out = ::open("/dev/null", O_WRONLY);
  // dup2 leaves the new descriptor without O_CLOEXEC, so only descriptor 2 keeps the pipe's write
  // end across exec.
  if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(child.errors, 2) < 0) ::_exit(127);
  // The empty mask matters because fork copies the forking thread's blocked signals and exec keeps
  // them.
  for (const auto& [signal, disposition] : child.dispositions) ::sigaction(signal, &disposition, nullptr);
  ::sigprocmask(SIG_SETMASK, &child.noneBlocked, nullptr);
  char* arguments[] = {child.path.data(), nullptr};
  ::execve(child.path.c_str(), arguments, child.environment.data());
  ::_exit(127);
}

}  // namespace

ProgramProcess::ProgramProcess(const std::filesystem::path& folder, const std::set<int>& ignoredSignals) {
  const std::filesystem::path program = folder / "KRVSystem3";
  // copy_file throws when the target already exists, so each folder can take one program.
  std::filesystem::copy_file(KRV_PROGRAM, program);
  int errors[2];
  // Both ends are close-on-exec, so the exec'd program holds the write end only as its descriptor
  // 2.
  if (::pipe2(errors, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
  errors_ = errors[0];
  ChildSetup child{.path = program.string(), .environment = {}, .dispositions = {}, .noneBlocked = {}, .errors = errors[1]};
  // Keeps pointers into environ, not copies; for example "DISPLAY=:0" yields the name "DISPLAY"
  // and is left out.
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view name(*entry, std::string_view(*entry).find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM") child.environment.push_back(*entry);
  }
  child.environment.push_back(nullptr);
  for (const int signal : kStopSignals) {
    struct sigaction disposition {};
    disposition.sa_handler = ignoredSignals.contains(signal) ? SIG_IGN : SIG_DFL;
    sigemptyset(&disposition.sa_mask);
    child.dispositions.emplace_back(signal, disposition);
  }
  sigemptyset(&child.noneBlocked);
  pid_ = ::fork();
  if (pid_ == 0) ExecChild(child);
  // Saved before close, which may overwrite errno.
  const int forkError = errno;
  ::close(errors[1]);
  if (pid_ < 0) throw std::system_error(forkError, std::generic_category(), "fork");
  // The pidfd turns readable when the child ends; RunsUntil and WaitForEnd poll it.
  pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
}

ProgramProcess::~ProgramProcess() {
  // Only a child not yet reaped by WaitForEnd is killed and then waited for.
  if (!status_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ::close(pidfd_);
  ::close(errors_);
}

bool ProgramProcess::WaitForError(const std::string& text) {
  const auto deadline = DeadlineIn30s();
  // The whole of stderr_ is searched each time, so text split across two reads is still found.
  while (stderr_.find(text) == std::string::npos) {
    if (!ReadErrors(Remaining(deadline))) return false;
  }
  return true;
}

bool ProgramProcess::RunsUntil(const std::function<bool()>& done) {
  constexpr int kLookEveryMs = 20;
  const auto deadline = DeadlineIn30s();
  pollfd ended{.fd = pidfd_, .events = POLLIN, .revents = 0};
  while (!done()) {
    // A nonzero poll means the pidfd turned readable, that is, the program ended before done held.
    if (steady_clock::now() >= deadline || ::poll(&ended, 1, kLookEveryMs) != 0) return false;
  }
  // The zero-timeout poll makes the result true only if the program is still running once done
  // holds.
  return ::poll(&ended, 1, 0) == 0;
}

void ProgramProcess::Signal(int signal) const { ::kill(pid_, signal); }

std::optional<int> ProgramProcess::WaitForEnd() {
  const auto deadline = DeadlineIn30s();
  // Drains standard error until end of file or the deadline, so nothing the program wrote last is
  // lost.
  while (ReadErrors(Remaining(deadline))) {
  }
  pollfd ended{.fd = pidfd_, .events = POLLIN, .revents = 0};
  if (::poll(&ended, 1, Remaining(deadline)) != 1) return std::nullopt;
  int status = 0;
  // status_ changes only when waitpid reaps this child; otherwise the earlier value is returned.
  if (::waitpid(pid_, &status, 0) == pid_) status_ = status;
  return status_;
}

// Takes what it wrote to its standard error next: false at the pipe's end or
// when nothing came within the time.
bool ProgramProcess::ReadErrors(int timeoutMs) {
  pollfd readable{.fd = errors_, .events = POLLIN, .revents = 0};
  // poll also reports 1 on a hangup at end of file; the read below then returns 0.
  if (::poll(&readable, 1, timeoutMs) != 1) return false;
  char bytes[512];
  const ssize_t n = ::read(errors_, bytes, sizeof bytes);
  if (n <= 0) return false;
  stderr_.append(bytes, static_cast<size_t>(n));
  return true;
}

// A normal exit reads, for example, "exit status 3" after exit(3).
std::string DescribeStatus(int status) {
  return WIFSIGNALED(status) ? std::string("ended by ") + strsignal(WTERMSIG(status))
                             : "exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace krv::testing
