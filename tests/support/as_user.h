#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace krv::testing {

// A user as the system sees one: ids only, no name needed.
struct User {
  uid_t uid;
  gid_t group;                // its primary group
  std::vector<gid_t> groups;  // its other groups
};

// Runs `body` in a child process and gives its exit status, or 128 plus the
// signal that ended it.
int InChild(const std::function<int()>& body);

// Runs `body` in a child process that has become the user, holding only the
// user's ids and groups (an unprivileged uid has no capabilities left).
int RunAs(const User& user, const std::function<int()>& body);

// Whether the user may open the file with the flags (O_RDONLY, O_WRONLY).
bool MayOpen(const User& user, const std::filesystem::path& file, int flags);

// A process running as a user that tries to open for reading each file it is
// sent, at once, while the sender waits; it keeps what it opened and reads it
// only at the end, as one who opened a file early reads what came later.
class Opener {
 public:
  explicit Opener(const User& user);
  ~Opener();
  Opener(const Opener&) = delete;
  Opener& operator=(const Opener&) = delete;

  // Callable from a process forked after this opener; true when it opened the file.
  bool TryOpen(const std::filesystem::path& file);
  struct Opened {
    int tries = 0;                   // the files it was sent
    std::vector<std::string> texts;  // of each file it opened, as it reads at the end
  };
  // Ends the opener, once every process that sends to it has ended.
  Opened Finish();

 private:
  int requests_ = -1;
  int replies_ = -1;
  pid_t pid_ = -1;
};

}  // namespace krv::testing
