#include "platform/file_identity.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace krv::platform {

namespace {

// No attributes possible on this file system: the file has none.
bool NoAttributes(int error) { return error == ENOTSUP; }

// What a call that first gives the size and then fills a buffer (listxattr,
// getxattr) hands over; asked again when it grew between the two calls. None
// when the call fails.
template <typename Call>
std::optional<std::string> Sized(const Call& call) {
  for (;;) {
    const ssize_t size = call(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    const ssize_t read = call(bytes.data(), bytes.size());
    if (read >= 0) {
      bytes.resize(static_cast<size_t>(read));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
}

// The names of a list as listxattr gives it, each ended by a NUL.
std::vector<std::string> SplitNames(std::string_view list) {
  std::vector<std::string> names;
  for (size_t at = 0, end; (end = list.find('\0', at)) != std::string_view::npos; at = end + 1)
    names.emplace_back(list.substr(at, end - at));
  return names;
}

std::optional<std::vector<std::string>> NamesOf(int fd) {
  const auto list = Sized([fd](char* buffer, size_t size) { return ::flistxattr(fd, buffer, size); });
  if (!list) return NoAttributes(errno) ? std::optional(std::vector<std::string>{}) : std::nullopt;
  return SplitNames(*list);
}

std::optional<Attributes> AttributesOf(const Path& file) {
  const auto list = Sized([&](char* buffer, size_t size) { return ::listxattr(file.c_str(), buffer, size); });
  if (!list) return NoAttributes(errno) ? std::optional(Attributes{}) : std::nullopt;
  Attributes attributes;
  for (const std::string& name : SplitNames(*list)) {
    const auto value = Sized([&](char* buffer, size_t size) {
      return ::getxattr(file.c_str(), name.c_str(), buffer, size);
    });
    if (value) {
      attributes.emplace(name, *value);
    } else if (errno != ENODATA) {  // ENODATA: removed since it was listed
      return std::nullopt;
    }
  }
  return attributes;
}

// The new file ends with the old one's attributes and no other: one the
// folder gave it (a default access control list) goes, so that a user the old
// file's list did not name gains nothing.
bool GiveAttributes(int fd, const Attributes& attributes) {
  const auto names = NamesOf(fd);
  if (!names) return false;
  for (const std::string& name : *names) {
    if (!attributes.contains(name) && ::fremovexattr(fd, name.c_str()) != 0 && errno != ENODATA) return false;
  }
  for (const auto& [name, value] : attributes) {
    if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const Path& file, const struct stat& info) {
  std::optional<Attributes> attributes = AttributesOf(file);
  if (!attributes) return std::nullopt;
  return FileIdentity{info.st_uid, info.st_gid, static_cast<mode_t>(info.st_mode & 0777), std::move(*attributes)};
}

bool GiveIdentity(int fd, const FileIdentity& identity) {
  // A user may give only its own uid and one of its own groups.
  if (::fchown(fd, identity.owner, identity.group) != 0) return false;
  // The mode last: its group bits are the access control list's mask, which
  // it sets again as the old file had it.
  return GiveAttributes(fd, identity.attributes) && ::fchmod(fd, identity.mode) == 0;
}

}  // namespace krv::platform
