#include "platform/rewrite_in_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fd.h"

namespace krv::platform {

namespace {

// All of `from` over `to`, cut to its length and synced.
bool CopyAll(int from, int to) {
  if (::lseek(from, 0, SEEK_SET) != 0 || ::lseek(to, 0, SEEK_SET) != 0) return false;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    if (!WriteAll(to, std::string_view(buffer, static_cast<size_t>(n)))) return false;
  }
  const off_t length = ::lseek(to, 0, SEEK_CUR);
  return length >= 0 && ::ftruncate(to, length) == 0 && ::fsync(to) == 0;
}

// The bytes in place of the file's text, not yet synced.
bool Overwrite(int fd, std::string_view bytes) {
  return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
         ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
}

// No copy can stand beside the file: one write goes over the old text. A
// crash before the sync may leave the new text's start over the rest of the
// old, with nothing to put the old text back from.
ReplaceResult WriteWithoutCopy(int fd, const Path& file, std::string_view bytes, const ReplaceWatch& watch) {
  if (!Overwrite(fd, bytes)) return ReplaceResult::PartlyWritten;
  if (watch) watch(ReplaceStep::TextWritten, file);
  return ::fsync(fd) == 0 ? ReplaceResult::ReplacedWithoutCopy : ReplaceResult::PartlyWritten;
}

}  // namespace

ReplaceResult RewriteInPlace(const Path& file, const Path& copyPath, std::string_view bytes,
                             const ReplaceWatch& watch) {
  Fd fd(::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0 || !IsRegularFile(fd.get())) return ReplaceResult::Failed;
  // O_EXCL: a copy that stands may be another save's, or the only good text.
  Fd copy(::open(copyPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (copy.get() < 0) {
    if (errno == EEXIST) return ReplaceResult::CopyStands;
    // A folder this user may not write: the file is all there is to write.
    if (errno == EACCES) return WriteWithoutCopy(fd.get(), file, bytes, watch);
    return ReplaceResult::Failed;
  }
  if (!CopyAll(fd.get(), copy.get())) {
    ::unlink(copyPath.c_str());
    return ReplaceResult::Failed;
  }
  // The copy's name is on disk before the file is touched.
  SyncFolderOf(copyPath);
  if (watch) watch(ReplaceStep::CopyMade, copyPath);
  bool written = Overwrite(fd.get(), bytes);
  if (written) {
    if (watch) watch(ReplaceStep::TextWritten, file);
    written = ::fsync(fd.get()) == 0;
  }
  // After a failure the old text goes back, so that no copy is left to hold
  // the next save up; a copy whose text cannot be put back stays.
  if (!written && !CopyAll(copy.get(), fd.get())) return ReplaceResult::FailedCopyKept;
  ::unlink(copyPath.c_str());
  SyncFolderOf(copyPath);
  return written ? ReplaceResult::Replaced : ReplaceResult::Failed;
}

}  // namespace krv::platform
