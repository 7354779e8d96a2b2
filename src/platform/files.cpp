#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/fd.h"

namespace krv::platform {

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

AppFolder ExecutableFolder() {
  std::error_code ec;
  const Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return {exe.parent_path()};
}

}  // namespace krv::platform
