#pragma once

#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>

#include "platform/files.h"

namespace krv::platform {

// Extended attributes by name, each value as the system stores it.
using Attributes = std::map<std::string, std::string>;

// What a file is to its users besides its text.
struct FileIdentity {
  uid_t owner;
  gid_t group;
  mode_t mode;  // the read, write and execute bits: set-id bits are never passed on
  // Every extended attribute this user can see: the access control list
  // (system.posix_acl_access, absent where the mode says all), a security
  // label, a user's own.
  Attributes attributes;
};

// The identity of the file `info` describes; none when its attributes cannot
// be read.
std::optional<FileIdentity> IdentityOf(const Path& file, const struct stat& info);

// Gives the open file the identity; false when the system refuses any of it
// to this user.
bool GiveIdentity(int fd, const FileIdentity& identity);

}  // namespace krv::platform
