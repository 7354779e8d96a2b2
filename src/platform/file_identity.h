#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/files.h"

namespace krv::platform {

// What a file is to its users besides its text.
struct FileIdentity {
  uid_t owner;
  gid_t group;
  mode_t mode;      // the read, write and execute bits: set-id bits are never passed on
  std::string acl;  // the access control list as the system stores it; empty where the mode says all
};

// The identity of the file `info` describes; none when its access control
// list cannot be read.
std::optional<FileIdentity> IdentityOf(const Path& file, const struct stat& info);

// Gives the open file the identity; false when the system refuses any of it
// to this user.
bool GiveIdentity(int fd, const FileIdentity& identity);

}  // namespace krv::platform
