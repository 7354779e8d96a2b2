#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

namespace krv::platform {

namespace {

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool IsRegularFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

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

// A user may give a file only its own owner and one of its own groups, so the
// old file's group alone is tried next; a refusal leaves the file this user's,
// which is no reason to keep the change from the disk. True when the group is kept.
bool TakeOwner(int fd, const struct stat& old) {
  constexpr uid_t kSameOwner = static_cast<uid_t>(-1);
  return ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, kSameOwner, old.st_gid) == 0;
}

// Writes the new text to a temporary file that has the old file's protection
// from its making on, so a private file's text is never readable by others.
bool WriteTemporary(const Path& file, const struct stat* old, std::string_view bytes, Path& temp) {
  constexpr mode_t kNewFileMode = 0644;
  constexpr mode_t kPermissionBits = 07777;
  Fd fd(CreateTemporary(file, old ? old->st_mode & kPermissionBits : kNewFileMode, temp));
  if (fd.get() < 0) return false;
  if (old) TakeOwner(fd.get(), *old);
  // After the owner: a change of owner clears the set-id bits.
  const bool written = (!old || ::fchmod(fd.get(), old->st_mode & kPermissionBits) == 0) &&
                       WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.Close();
  if (!written) ::unlink(temp.c_str());
  return written;
}

}  // namespace

bool PosixFileSystem::FolderExists(const Path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec);
}

bool PosixFileSystem::CreateFolder(const Path& folder) {
  std::error_code ec;
  std::filesystem::create_directory(folder, ec);
  return !ec && FolderExists(folder);
}

ReadStatus PosixFileSystem::ReadFile(const Path& file, const TakeBytes& take) {
  // Without O_NONBLOCK the open of a pipe would wait for a writer.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  if (!IsRegularFile(fd.get())) return ReadStatus::Failed;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ReadStatus::Failed;
    }
    if (n == 0 || !take(std::string_view(buffer, static_cast<size_t>(n)))) return ReadStatus::Ok;
  }
}

AppendResult PosixFileSystem::AppendFile(const Path& file, std::string_view bytes, bool sync) {
  // A pipe in the file's place would hold the caller up: it is no file to append to.
  Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644));
  if (fd.get() < 0 || !IsRegularFile(fd.get())) return AppendResult::NoFile;
  const off_t before = ::lseek(fd.get(), 0, SEEK_END);
  if (before < 0) return AppendResult::WriteFailed;
  const bool written = WriteAll(fd.get(), bytes) && (!sync || ::fdatasync(fd.get()) == 0);
  if (!written) {
    // Leave no partial row behind: the caller keeps the bytes and writes them again.
    if (::ftruncate(fd.get(), before) == 0 && sync) ::fdatasync(fd.get());
    return AppendResult::WriteFailed;
  }
  // Synced bytes are on disk whatever the close says; calling the append failed
  // would have the caller write them a second time.
  if (!fd.Close() && !sync) return AppendResult::WriteFailed;
  return AppendResult::Written;
}

ReplaceResult PosixFileSystem::ReplaceFile(const Path& link, std::string_view bytes) {
  // A linked file stays linked: its target is replaced, in the target's folder.
  const std::optional<Path> target = FinalTarget(link);
  if (!target) return ReplaceResult::Failed;
  const Path& file = *target;
  struct stat old {};
  const bool stands = ::stat(file.c_str(), &old) == 0;
  if (!stands && errno != ENOENT) return ReplaceResult::Failed;
  // The rename needs only the folder's permission; the file's own must hold as
  // well. Judged with the effective ids and capabilities, as a write would be.
  if (stands && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
    return errno == EACCES ? ReplaceResult::WriteProtected : ReplaceResult::Failed;
  Path temp;
  if (!WriteTemporary(file, stands ? &old : nullptr, bytes, temp)) return ReplaceResult::Failed;
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return ReplaceResult::Failed;
  }
  Path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return ReplaceResult::Replaced;
}

AppFolder ExecutableFolder() {
  std::error_code ec;
  const Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return {exe.parent_path()};
}

}  // namespace krv::platform
