#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace krv::platform {
namespace {

using testing::FileSizeLimit;
using testing::ReadAll;
using testing::TempFolder;

TEST(PosixFileSystem, AppendsAndCreatesMissingFiles) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "a.txt";
  ASSERT_TRUE(files.AppendFile(file, "one\r\n", true));
  ASSERT_TRUE(files.AppendFile(file, "two\r\n", false));
  EXPECT_EQ(ReadAll(file), "one\r\ntwo\r\n");
  EXPECT_EQ(files.ReadFile(file).bytes, "one\r\ntwo\r\n");
  EXPECT_EQ(files.ReadFile(folder.path() / "none").status, ReadStatus::Missing);
}

// A write that the disk cuts short leaves the file as it was, so that the caller
// can write the same bytes again without doubling any of them.
TEST(PosixFileSystem, AFailedAppendLeavesNoPartOfItsBytes) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "m.txt";
  ASSERT_TRUE(files.AppendFile(file, "row 1\r\n", true));

  bool written = true;
  {
    FileSizeLimit limit(10);  // room for three more bytes only
    written = files.AppendFile(file, "row 2\r\n", true);
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadAll(file), "row 1\r\n");
  ASSERT_TRUE(files.AppendFile(file, "row 2\r\n", true));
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
