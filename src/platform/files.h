#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace krv::platform {

using Path = std::filesystem::path;

enum class ReadStatus { Ok, Missing, Failed };

// What became of a replace.
enum class ReplaceResult {
  Replaced,             // the file holds the new text
  ReplacedWithoutCopy,  // the file holds the new text, written in place: its folder takes no copy
  WriteProtected,       // the file stands and this user may not write it, or it has no write bit: it is left as it is
  CopyStands,           // a copy of the old text stands beside the file (UnfinishedReplace): both are left as they are
  Failed,               // the file holds its old text
  FailedCopyKept,       // the file may hold part of the new text; its old text is in the copy beside it
  PartlyWritten,        // written in place without a copy, the file may hold part of the new text
};

// The moments of a replace at which a test looks at the files it made, or
// ends the process to see what a crash there leaves.
enum class ReplaceStep {
  TemporaryMade,  // the new file stands empty at its temporary name
  CopyMade,       // the old text is synced in the copy beside the file, the file untouched
  TextWritten,    // the file written in place holds the new text, not yet synced
};
using ReplaceWatch = std::function<void(ReplaceStep step, const Path& made)>;

// Takes the next bytes of a file being read; false when it wants no more.
using TakeBytes = std::function<bool(std::string_view bytes)>;

// What became of an append.
enum class AppendResult {
  Written,
  NoFile,       // the file could not be opened or made: nothing was written
  WriteFailed,  // the bytes could not be written (or synced): the file is as it was
};

// The file operations the core needs. Every call opens, works and closes:
// nothing stays open between calls.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool FolderExists(const Path& folder) = 0;
  virtual bool CreateFolder(const Path& folder) = 0;
  // Hands a regular file's bytes, in order and a piece at a time, to `take`
  // until the file ends or `take` wants no more, so a reader keeps only what it
  // needs. Anything else (a folder, a pipe, a device) cannot be read.
  virtual ReadStatus ReadFile(const Path& file, const TakeBytes& take) = 0;
  // Appends all bytes or none: on a failed write the file is cut back to the
  // length it had before. With sync the bytes are on disk once it says Written.
  virtual AppendResult AppendFile(const Path& file, std::string_view bytes, bool sync) = 0;
  // Replaces the file's text and nothing else. A symbolic link stays: the file
  // it points to takes the text. Where a new file can have all that the old
  // one had (owner, group, extended attributes with the access control list,
  // no other hard link), the bytes go to a synced temporary file, made new and
  // private in the same folder, which takes those and the old permission bits
  // before the bytes, and is then renamed over the old file. Otherwise the
  // file is written in place, after a synced copy of its old text is put
  // beside it; the copy goes once the new text is synced, or once the old
  // text is back after a failure. Where the folder takes neither a new file
  // nor a copy, the bytes go over the old ones in one write, cut to length and
  // synced. A replaced file never has the set-id bits. A file without any
  // write bit is left as it is, whoever replaces it.
  virtual ReplaceResult ReplaceFile(const Path& file, std::string_view bytes) = 0;
  // The copy a replace of the file that did not end left beside it, if one stands.
  virtual std::optional<Path> UnfinishedReplace(const Path& file) = 0;
};

// POSIX files on the local disk.
class PosixFileSystem final : public FileSystem {
 public:
  explicit PosixFileSystem(ReplaceWatch watch = {}) : watch_(std::move(watch)) {}
  bool FolderExists(const Path& folder) override;
  bool CreateFolder(const Path& folder) override;
  ReadStatus ReadFile(const Path& file, const TakeBytes& take) override;
  AppendResult AppendFile(const Path& file, std::string_view bytes, bool sync) override;
  ReplaceResult ReplaceFile(const Path& file, std::string_view bytes) override;
  std::optional<Path> UnfinishedReplace(const Path& file) override;

 private:
  ReplaceWatch watch_;
};

// The folder that holds the application: its files stand beside it.
struct AppFolder {
  Path path;  // empty when it cannot be had
  std::string Name() const { return path.filename().string(); }
};

// The folder of the running executable.
AppFolder ExecutableFolder();

}  // namespace krv::platform
