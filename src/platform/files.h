#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace krv::platform {

using Path = std::filesystem::path;

enum class ReadStatus { Ok, Missing, Failed };

// What became of a replace.
enum class ReplaceResult {
  Replaced,
  WriteProtected,  // the file stands and this user may not write it: it is left as it is
  Failed,          // the file is as it was
};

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
  // Replaces the file's content as one step: the bytes go to a synced temporary
  // file, made new in the same folder, which is then renamed over the old file.
  // A symbolic link stays: the file it points to is replaced. The new file
  // keeps the old one's permission bits, and its owner and group as far as the
  // system lets this user give them.
  virtual ReplaceResult ReplaceFile(const Path& file, std::string_view bytes) = 0;
};

// POSIX files on the local disk.
class PosixFileSystem final : public FileSystem {
 public:
  bool FolderExists(const Path& folder) override;
  bool CreateFolder(const Path& folder) override;
  ReadStatus ReadFile(const Path& file, const TakeBytes& take) override;
  AppendResult AppendFile(const Path& file, std::string_view bytes, bool sync) override;
  ReplaceResult ReplaceFile(const Path& file, std::string_view bytes) override;
};

// The folder that holds the application: its files stand beside it.
struct AppFolder {
  Path path;  // empty when it cannot be had
  std::string Name() const { return path.filename().string(); }
};

// The folder of the running executable.
AppFolder ExecutableFolder();

}  // namespace krv::platform
