#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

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

// The file as ReadFile hands it over, piece after piece.
std::string ReadPieces(PosixFileSystem& files, const Path& file, ReadStatus expected = ReadStatus::Ok) {
  std::string bytes;
  EXPECT_EQ(files.ReadFile(file, [&](std::string_view piece) {
    bytes += piece;
    return true;
  }), expected);
  return bytes;
}

TEST(PosixFileSystem, AppendsAndCreatesMissingFiles) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "a.txt";
  ASSERT_EQ(files.AppendFile(file, "one\r\n", true), AppendResult::Written);
  ASSERT_EQ(files.AppendFile(file, "two\r\n", false), AppendResult::Written);
  EXPECT_EQ(ReadAll(file), "one\r\ntwo\r\n");
  EXPECT_EQ(ReadPieces(files, file), "one\r\ntwo\r\n");
  EXPECT_EQ(ReadPieces(files, folder.path() / "none", ReadStatus::Missing), "");
}

// The names a folder holds, so that a test sees what a call left behind.
std::set<std::string> Names(const Path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A file larger than one piece comes whole and in order; a reader that wants
// only its start stops the reading there.
TEST(PosixFileSystem, HandsAFileOverInPiecesUntilTheReaderHasEnough) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "big.txt";
  std::string content;
  for (int i = 0; content.size() < 1'000'000; ++i) content += std::to_string(i) + "\r\n";
  ASSERT_EQ(files.AppendFile(file, content, false), AppendResult::Written);
  EXPECT_EQ(ReadPieces(files, file), content);

  std::string start;
  int pieces = 0;
  EXPECT_EQ(files.ReadFile(file, [&](std::string_view piece) {
    start += piece;
    return ++pieces < 2;
  }), ReadStatus::Ok);
  EXPECT_EQ(pieces, 2);
  EXPECT_LT(start.size(), content.size());
  EXPECT_EQ(start, content.substr(0, start.size()));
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
    EXPECT_EQ(ReadPieces(files, file, ReadStatus::Failed), "");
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

// Whatever stands at the temporary file's name is left alone: a pipe would hold
// the save up for good, a link would send the bytes to another file.
TEST(PosixFileSystem, ReplaceMakesItsTemporaryFileNewWhateverStandsAtItsName) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>(const Path& at, const Path& other)> place;
  };
  const Case cases[] = {
      {"pipe", [](const Path& at, const Path&) { return std::make_shared<NamedPipe>(at); }},
      {"link to another file",
       [](const Path& at, const Path& other) {
         std::filesystem::create_symlink(other, at);
         return nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    PosixFileSystem files;
    const Path file = folder.path() / "settings.txt";
    const Path other = folder.path() / "other.txt";
    ASSERT_TRUE(files.ReplaceFile(file, "old\r\n"));
    ASSERT_TRUE(files.ReplaceFile(other, "other\r\n"));
    const std::shared_ptr<void> held = c.place(folder.path() / "settings.txt.tmp", other);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(files.ReplaceFile(file, "new\r\n"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(ReadAll(file), "new\r\n");
    EXPECT_EQ(ReadAll(other), "other\r\n");
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"other.txt", "settings.txt", "settings.txt.tmp"}));
  }
}

// A settings file kept for several systems is a link to it: the link stays and
// the file it points to takes the new text, replaced in its own folder.
TEST(PosixFileSystem, ReplaceOfALinkReplacesTheFileItPointsTo) {
  struct Case {
    const char* name;
    std::function<void(const Path& link, const Path& shared)> link;
  };
  const Case cases[] = {
      {"relative link", [](const Path& link, const Path&) { std::filesystem::create_symlink("shared/common.txt", link); }},
      {"absolute link", [](const Path& link, const Path& shared) { std::filesystem::create_symlink(shared, link); }},
      {"link to a link",
       [](const Path& link, const Path& shared) {
         const Path middle = shared.parent_path() / "middle.txt";
         std::filesystem::create_symlink("common.txt", middle);
         std::filesystem::create_symlink(middle, link);
       }},
  };
  for (const Case& c : cases) {
    for (const bool sharedExists : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (sharedExists ? "" : ", its file not made yet"));
      TempFolder folder;
      PosixFileSystem files;
      const Path link = folder.path() / "settings.txt";
      const Path shared = folder.path() / "shared" / "common.txt";
      std::filesystem::create_directory(shared.parent_path());
      if (sharedExists) {
        ASSERT_TRUE(files.ReplaceFile(shared, "old\r\n"));
      }
      c.link(link, shared);
      const Path linkTarget = std::filesystem::read_symlink(link);
      const std::set<std::string> sharedNames = Names(shared.parent_path());

      EXPECT_TRUE(files.ReplaceFile(link, "new\r\n"));
      EXPECT_TRUE(std::filesystem::is_symlink(link));
      EXPECT_EQ(std::filesystem::read_symlink(link), linkTarget);
      EXPECT_EQ(ReadAll(shared), "new\r\n");
      EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"settings.txt", "shared"}));
      std::set<std::string> expected = sharedNames;
      expected.insert("common.txt");
      EXPECT_EQ(Names(shared.parent_path()), expected);
    }
  }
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
