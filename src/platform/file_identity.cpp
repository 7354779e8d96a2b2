#include "platform/file_identity.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace krv::platform {

namespace {

// The kernel's own name for a file's access control list, which it keeps in
// step with the mode.
constexpr const char* kAclName = "system.posix_acl_access";

// No list stored, or none possible on this file system: the mode says all.
bool NoAcl(int error) { return error == ENODATA || error == ENOTSUP; }

}  // namespace

std::optional<FileIdentity> IdentityOf(const Path& file, const struct stat& info) {
  FileIdentity identity{info.st_uid, info.st_gid, static_cast<mode_t>(info.st_mode & 0777), {}};
  for (;;) {
    const ssize_t size = ::getxattr(file.c_str(), kAclName, nullptr, 0);
    if (size < 0) return NoAcl(errno) ? std::optional(identity) : std::nullopt;
    identity.acl.resize(static_cast<size_t>(size));
    const ssize_t read = ::getxattr(file.c_str(), kAclName, identity.acl.data(), identity.acl.size());
    if (read >= 0) {
      identity.acl.resize(static_cast<size_t>(read));
      return identity;
    }
    if (errno != ERANGE) return std::nullopt;  // ERANGE: the list grew between the two calls
  }
}

bool GiveIdentity(int fd, const FileIdentity& identity) {
  // A user may give only its own uid and one of its own groups.
  if (::fchown(fd, identity.owner, identity.group) != 0) return false;
  // A list the folder's default gave the new file goes when the old had none.
  const bool aclGiven = identity.acl.empty()
                            ? ::fremovexattr(fd, kAclName) == 0 || NoAcl(errno)
                            : ::fsetxattr(fd, kAclName, identity.acl.data(), identity.acl.size(), 0) == 0;
  // The mode last: its group bits are the list's mask, which it sets again as
  // the old file had it.
  return aclGiven && ::fchmod(fd, identity.mode) == 0;
}

}  // namespace krv::platform
