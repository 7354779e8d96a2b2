#pragma once

#include <functional>

#include "platform/files.h"

namespace krv::testing {

// Real files, with failures switched on by the test: while failWrites is set every
// write (as on a full disk) and folder creation fails; while failReads is set
// every read fails at once, and while failReadsAfterStart is set a read fails
// after handing over the first half of what it read. A replace calls watch at
// each of its steps; an append that reached the file calls appended.
class FaultyFileSystem final : public platform::FileSystem {
 public:
  bool FolderExists(const platform::Path& folder) override { return real_.FolderExists(folder); }
  bool CreateFolder(const platform::Path& folder) override { return !failWrites && real_.CreateFolder(folder); }
  platform::ReadStatus ReadFile(const platform::Path& file, const platform::TakeBytes& take) override {
    if (failReads) return platform::ReadStatus::Failed;
    if (!failReadsAfterStart) return real_.ReadFile(file, take);
    const platform::ReadStatus status = real_.ReadFile(file, [&](std::string_view bytes) {
      take(bytes.substr(0, bytes.size() / 2));
      return false;
    });
    return status == platform::ReadStatus::Ok ? platform::ReadStatus::Failed : status;
  }
  platform::AppendResult AppendFile(const platform::Path& file, std::string_view bytes, bool sync) override {
    ++writeCalls;
    lastAppendSynced = sync;
    if (failWrites) return platform::AppendResult::WriteFailed;
    const platform::AppendResult result = real_.AppendFile(file, bytes, sync);
    if (appended) appended();
    return result;
  }
  platform::ReplaceResult ReplaceFile(const platform::Path& file, std::string_view bytes) override {
    ++writeCalls;
    return failWrites ? platform::ReplaceResult::Failed : real_.ReplaceFile(file, bytes);
  }
  std::optional<platform::Path> UnfinishedReplace(const platform::Path& file) override {
    return real_.UnfinishedReplace(file);
  }

  bool failWrites = false;
  bool failReads = false;
  bool failReadsAfterStart = false;
  int writeCalls = 0;
  bool lastAppendSynced = false;
  platform::ReplaceWatch watch;
  std::function<void()> appended;

 private:
  platform::PosixFileSystem real_{[this](platform::ReplaceStep step, const platform::Path& made) {
    if (watch) watch(step, made);
  }};
};

}  // namespace krv::testing
