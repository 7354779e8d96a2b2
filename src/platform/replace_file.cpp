#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "platform/fd.h"
#include "platform/file_identity.h"
#include "platform/files.h"
#include "platform/rewrite_in_place.h"

namespace krv::platform {

namespace {

// The file a link points to, through each link in turn; the file itself when it
// is no link. None when the links go round or cannot be read.
std::optional<Path> FinalTarget(Path file) {
  constexpr int kMaxLinks = 40;
  for (int link = 0; link < kMaxLinks; ++link) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return file;
    const Path target = std::filesystem::read_symlink(file, ec);
    if (ec) return std::nullopt;
    file = file.parent_path() / target;  // an absolute target stands for itself
  }
  return std::nullopt;
}

// Where a file written in place keeps its old text until the new one is synced.
Path CopyBeside(const Path& file) {
  Path copy = file;
  copy += ".before-save";
  return copy;
}

// Makes a new temporary file beside `file` and names it in `temp`. O_EXCL never
// opens what already stands at a name: a pipe there would hold the open up, a
// link would send the bytes elsewhere, and another system sharing the folder
// may be saving through it. Such a name is passed over for one of this process.
int CreateTemporary(const Path& file, mode_t mode, Path& temp) {
  constexpr int kNames = 100;
  for (int n = 0; n < kNames; ++n) {
    temp = file;
    temp += n == 0 ? std::string(".tmp") : ".tmp." + std::to_string(::getpid()) + "." + std::to_string(n);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes the bytes to a new file that then takes the old one's place. Made
// readable by this user alone, it takes the old file's identity before any
// byte, so a private text is never readable by others, not through a
// descriptor opened early either. None when the folder takes no new file, or
// the new file cannot have that identity: it is gone then, and nothing was
// written.
std::optional<ReplaceResult> ReplaceByNewFile(const Path& file, const FileIdentity* old, std::string_view bytes,
                                              const ReplaceWatch& watch) {
  constexpr mode_t kNewFileMode = 0644;
  constexpr mode_t kPrivate = 0600;
  Path temp;
  Fd fd(CreateTemporary(file, old ? kPrivate : kNewFileMode, temp));
  if (fd.get() < 0) return errno == EACCES ? std::nullopt : std::optional(ReplaceResult::Failed);
  if (watch) watch(ReplaceStep::TemporaryMade, temp);
  if (old && !GiveIdentity(fd.get(), *old)) {
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.Close() || ::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return ReplaceResult::Failed;
  }
  SyncFolderOf(file);
  return ReplaceResult::Replaced;
}

}  // namespace

std::optional<Path> PosixFileSystem::UnfinishedReplace(const Path& link) {
  const std::optional<Path> file = FinalTarget(link);
  if (!file) return std::nullopt;
  const Path copy = CopyBeside(*file);
  struct stat info {};
  if (::lstat(copy.c_str(), &info) != 0) return std::nullopt;
  return copy;
}

ReplaceResult PosixFileSystem::ReplaceFile(const Path& link, std::string_view bytes) {
  // A linked file stays linked: its target takes the text, in the target's folder.
  const std::optional<Path> target = FinalTarget(link);
  if (!target) return ReplaceResult::Failed;
  const Path& file = *target;
  // The copy may hold the only good text: whoever sees to it decides.
  if (UnfinishedReplace(file)) return ReplaceResult::CopyStands;
  struct stat old {};
  if (::stat(file.c_str(), &old) != 0) {
    if (errno != ENOENT) return ReplaceResult::Failed;
    return ReplaceByNewFile(file, nullptr, bytes, watch_).value_or(ReplaceResult::Failed);
  }
  // A file without any write bit is kept from every user: root, whose
  // privilege passes the check below, leaves it too.
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return ReplaceResult::WriteProtected;
  // The rename needs only the folder's permission; the file's own must hold as
  // well. Judged with the effective ids and capabilities, as a write would be.
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
    return errno == EACCES ? ReplaceResult::WriteProtected : ReplaceResult::Failed;
  // Another name of the file would keep the old text.
  const bool otherNames = S_ISREG(old.st_mode) && old.st_nlink > 1;
  if (const auto identity = otherNames ? std::nullopt : IdentityOf(file, old)) {
    if (const auto replaced = ReplaceByNewFile(file, &*identity, bytes, watch_)) return *replaced;
  }
  return RewriteInPlace(file, CopyBeside(file), bytes, watch_);
}

}  // namespace krv::platform
