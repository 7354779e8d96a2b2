#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/files.h"

namespace krv::testing {

// Files in memory, for runs that write far more than a test should put on disk.
// Appends are all-or-nothing as on the real file system; while failWrites is set
// every write and folder creation fails.
class MemoryFileSystem final : public platform::FileSystem {
 public:
  bool FolderExists(const platform::Path& folder) override { return folders_.contains(folder); }
  bool CreateFolder(const platform::Path& folder) override {
    if (failWrites) return false;
    folders_.insert(folder);
    return true;
  }
  // The content in small pieces, so that a reader meets lines split between them.
  platform::ReadStatus ReadFile(const platform::Path& file, const platform::TakeBytes& take) override {
    const auto it = files_.find(file);
    if (it == files_.end()) return platform::ReadStatus::Missing;
    constexpr size_t kPiece = 1000;
    for (std::string_view rest = it->second; !rest.empty() && take(rest.substr(0, kPiece));) {
      rest.remove_prefix(std::min(kPiece, rest.size()));
    }
    return platform::ReadStatus::Ok;
  }
  platform::AppendResult AppendFile(const platform::Path& file, std::string_view bytes, bool) override {
    if (!folders_.contains(file.parent_path())) return platform::AppendResult::NoFile;
    if (failWrites) return platform::AppendResult::WriteFailed;
    files_[file].append(bytes);
    return platform::AppendResult::Written;
  }
  platform::ReplaceResult ReplaceFile(const platform::Path& file, std::string_view bytes) override {
    if (failWrites || !folders_.contains(file.parent_path())) return platform::ReplaceResult::Failed;
    files_[file] = bytes;
    return platform::ReplaceResult::Replaced;
  }
  // A replace here never leaves a copy behind.
  std::optional<platform::Path> UnfinishedReplace(const platform::Path&) override { return std::nullopt; }

  // Takes the file's content away, leaving it empty: a reader that follows a
  // growing file without keeping all of it.
  std::string Take(const platform::Path& file) {
    const auto it = files_.find(file);
    if (it == files_.end()) return {};
    std::string content = std::move(it->second);
    it->second.clear();
    return content;
  }

  bool failWrites = false;

 private:
  std::set<platform::Path> folders_;
  std::map<platform::Path, std::string> files_;
};

}  // namespace krv::testing
