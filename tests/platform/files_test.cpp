#include <gtest/gtest.h>

#include <chrono>

#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/named_pipe.h"
#include "support/temp_folder.h"

namespace krv::platform {
namespace {

using testing::FileSizeLimit;
using testing::NamedPipe;
using testing::ReadAll;
using testing::TempFolder;

constexpr size_t kAll = 1 << 20;

TEST(PosixFileSystem, AppendsAndCreatesMissingFiles) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "a.txt";
  ASSERT_EQ(files.AppendFile(file, "one\r\n", true), AppendResult::Written);
  ASSERT_EQ(files.AppendFile(file, "two\r\n", false), AppendResult::Written);
  EXPECT_EQ(ReadAll(file), "one\r\ntwo\r\n");
  EXPECT_EQ(files.ReadFile(file, kAll).bytes, "one\r\ntwo\r\n");
  EXPECT_EQ(files.ReadFile(folder.path() / "none", kAll).status, ReadStatus::Missing);
}

// A reader that wants only the start of a file does not read the rest.
TEST(PosixFileSystem, ReadsNoMoreThanAsked) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "big.txt";
  ASSERT_EQ(files.AppendFile(file, std::string(100000, 'x'), false), AppendResult::Written);
  const ReadResult start = files.ReadFile(file, 10000);
  EXPECT_EQ(start.status, ReadStatus::Ok);
  EXPECT_EQ(start.bytes, std::string(10000, 'x'));
}

// Only a regular file is a file to read or append to: a folder or a pipe in its
// place fails at once, without waiting for a writer or a reader.
TEST(PosixFileSystem, OnlyRegularFilesAreReadOrAppendedTo) {
  TempFolder folder;
  PosixFileSystem files;
  const Path pipe = folder.path() / "pipe.txt";
  const Path directory = folder.path() / "folder.txt";
  std::filesystem::create_directory(directory);
  NamedPipe named(pipe);
  const auto start = std::chrono::steady_clock::now();
  for (const Path& file : {pipe, directory}) {
    SCOPED_TRACE(file.filename().string());
    EXPECT_EQ(files.ReadFile(file, kAll).status, ReadStatus::Failed);
    EXPECT_EQ(files.AppendFile(file, "row\r\n", true), AppendResult::NoFile);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// A write that the disk cuts short leaves the file as it was, so that the caller
// can write the same bytes again without doubling any of them.
TEST(PosixFileSystem, AFailedAppendLeavesNoPartOfItsBytes) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "m.txt";
  ASSERT_EQ(files.AppendFile(file, "row 1\r\n", true), AppendResult::Written);

  AppendResult result = AppendResult::Written;
  {
    FileSizeLimit limit(10);  // room for three more bytes only
    result = files.AppendFile(file, "row 2\r\n", true);
  }

  EXPECT_EQ(result, AppendResult::WriteFailed);
  EXPECT_EQ(ReadAll(file), "row 1\r\n");
  ASSERT_EQ(files.AppendFile(file, "row 2\r\n", true), AppendResult::Written);
  EXPECT_EQ(ReadAll(file), "row 1\r\nrow 2\r\n");
}

TEST(PosixFileSystem, ReplaceKeepsTheOldFileWhenTheNewOneCannotBeWritten) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "settings.txt";
  ASSERT_TRUE(files.ReplaceFile(file, "old\r\n"));
  ASSERT_TRUE(files.ReplaceFile(file, "new\r\n"));
  EXPECT_EQ(ReadAll(file), "new\r\n");

  bool replaced = true;
  {
    FileSizeLimit limit(2);
    replaced = files.ReplaceFile(file, "newer\r\n");
  }

  EXPECT_FALSE(replaced);
  EXPECT_EQ(ReadAll(file), "new\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.txt.tmp"));
}

TEST(PosixFileSystem, CreatesFolders) {
  TempFolder folder;
  PosixFileSystem files;
  const Path data = folder.path() / "KRVSystem3Data";
  EXPECT_FALSE(files.FolderExists(data));
  EXPECT_TRUE(files.CreateFolder(data));
  EXPECT_TRUE(files.FolderExists(data));
  EXPECT_FALSE(files.CreateFolder(folder.path() / "no" / "such"));
}

}  // namespace
}  // namespace krv::platform
