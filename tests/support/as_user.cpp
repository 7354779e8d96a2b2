/*
 * Runs test code in forked children, optionally as another user. InChild forks and returns the
 * child's exit status, or 128 plus the signal if a signal ended it. RunAs switches the child's
 * groups and ids before the body runs. MayOpen reports whether that user could open a file. Opener
 * keeps one child as the user, sends it paths over a pipe and gets one byte back for each; Finish
 * collects every opened file's text and the child's capped request count.
 */
#include "support/as_user.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace krv::testing {

namespace {

// A body that returns 125 or 126 itself cannot be told apart from these exit codes.
constexpr int kCannotBecomeUser = 125;
constexpr int kBodyThrew = 126;

void Become(const User& user) {
  std::vector<gid_t> groups = user.groups;
  groups.insert(groups.begin(), user.group);
  // The primary group goes first in the supplementary list. Groups and gid change before uid,
  // because after dropping uid the process may no longer change them.
  if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(user.group, user.group, user.group) != 0 ||
      ::setresuid(user.uid, user.uid, user.uid) != 0)
    ::_exit(kCannotBecomeUser);
}

std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    // Interrupted reads are retried; any other error ends the text early.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

bool WriteText(int fd, const std::string& text) {
  return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// The opener's side: a line a file, one byte back; at the end of its input,
// the text of every file it opened, each followed by a NUL, and the count of
// files it was sent as its exit status.
[[noreturn]] void ServeOpens(int requests, int replies) {
  // The count is capped so it fits an exit status. 101 reports a failed write.
  constexpr int kMostCounted = 100;
  int tries = 0;
  std::vector<int> opened;
  std::string line;
  char c = 0;
  while (::read(requests, &c, 1) == 1) {
    if (c != '\n') {
      line += c;
      continue;
    }
    const int fd = ::open(line.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) opened.push_back(fd);
    if (tries < kMostCounted) ++tries;
    line.clear();
    if (!WriteText(replies, fd >= 0 ? "1" : "0")) ::_exit(kMostCounted + 1);
  }
  for (const int fd : opened) {
    if (!WriteText(replies, ReadToEnd(fd) + '\0')) ::_exit(kMostCounted + 1);
  }
  ::_exit(tries);
}

int Status(pid_t pid) {
  int status = 0;
  // Gives -1 when fork failed or the wait fails.
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Never back into the test runner: the child ends here, whatever happens.
    try {
      ::_exit(body());
    } catch (...) {
      ::_exit(kBodyThrew);
    }
  }
  return Status(pid);
}

int RunAs(const User& user, const std::function<int()>& body) {
  return InChild([&] {
    Become(user);
    return body();
  });
}

bool MayOpen(const User& user, const std::filesystem::path& file, int flags) {
  return RunAs(user, [&] { return ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC) >= 0 ? 0 : 1; }) == 0;
}

Opener::Opener(const User& user) {
  int requests[2];
  int replies[2];
  if (::pipe(requests) != 0) return;
  if (::pipe(replies) != 0) {
    ::close(requests[0]);
    ::close(requests[1]);
    return;
  }
  pid_ = ::fork();
  // The child never returns from ServeOpens, so it never reaches the parent's closes.
  if (pid_ == 0) {
    ::close(requests[1]);
    ::close(replies[0]);
    Become(user);
    ServeOpens(requests[0], replies[1]);
  }
  ::close(requests[0]);
  ::close(replies[1]);
  requests_ = requests[1];
  replies_ = replies[0];
}

Opener::~Opener() { Finish(); }

bool Opener::TryOpen(const std::filesystem::path& file) {
  char answer = 0;
  // Blocks until the child answers this path with its one byte.
  return WriteText(requests_, file.string() + '\n') && ::read(replies_, &answer, 1) == 1 && answer == '1';
}

Opener::Opened Opener::Finish() {
  // Gives an empty result when pid_ is not positive, as after an earlier Finish.
  if (pid_ <= 0) return {};
  ::close(requests_);
  // Closing requests_ gives the child end of input, so it writes the texts. Reading them all
  // before waiting keeps a full pipe from blocking the child.
  const std::string texts = ReadToEnd(replies_);
  ::close(replies_);
  Opened opened{Status(pid_), {}};
  pid_ = -1;
  // Splits the texts at each NUL. Text after the last NUL is dropped.
  for (size_t at = 0, end; (end = texts.find('\0', at)) != std::string::npos; at = end + 1)
    opened.texts.push_back(texts.substr(at, end - at));
  return opened;
}

}  // namespace krv::testing
