#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/named_pipe.h"
#include "support/param_name.h"
#include "support/permission_checks.h"
#include "support/temp_folder.h"

namespace krv::platform {

void PrintTo(ReplaceResult result, std::ostream* os) {
  constexpr const char* kNames[] = {"Replaced", "ReplacedWithoutCopy", "WriteProtected", "CopyStands",
                                    "Failed",   "FailedCopyKept",      "PartlyWritten"};
  *os << kNames[static_cast<int>(result)];
}

namespace {

using testing::FileSizeLimit;
using testing::NamedPipe;
using testing::PermissionChecks;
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
  EXPECT_LT(std::chrono::steady_clock::now() - start, NamedPipe::kRescueAfter)
      << "it waited for the pipe's other end";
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

// A write that the disk cuts short leaves the old text in the file and nothing
// beside it, whether the save writes a new file or the file in place (as it
// does for a file with a second name).
TEST(PosixFileSystem, ReplaceKeepsTheOldTextWhenTheNewOneCannotBeWritten) {
  struct Case {
    const char* name;
    bool secondName;
    rlim_t room;  // the file size past which writes fail
  };
  const Case cases[] = {
      {"new file", false, 6},
      {"in place, no room for the new text", true, 6},
      {"in place, no room for the copy of the old text", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    PosixFileSystem files;
    const Path file = folder.path() / "settings.txt";
    const Path second = folder.path() / "second.txt";
    ASSERT_EQ(files.ReplaceFile(file, "new\r\n"), ReplaceResult::Replaced);
    if (c.secondName) std::filesystem::create_hard_link(file, second);
    const std::set<std::string> names = Names(folder.path());

    ReplaceResult replaced = ReplaceResult::Replaced;
    {
      FileSizeLimit limit(c.room);
      replaced = files.ReplaceFile(file, "newer\r\n");
    }

    EXPECT_EQ(replaced, ReplaceResult::Failed);
    EXPECT_EQ(ReadAll(file), "new\r\n");
    EXPECT_EQ(Names(folder.path()), names);
  }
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
    ASSERT_EQ(files.ReplaceFile(file, "old\r\n"), ReplaceResult::Replaced);
    ASSERT_EQ(files.ReplaceFile(other, "other\r\n"), ReplaceResult::Replaced);
    const std::shared_ptr<void> held = c.place(folder.path() / "settings.txt.tmp", other);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(files.ReplaceFile(file, "new\r\n"), ReplaceResult::Replaced);
    EXPECT_LT(std::chrono::steady_clock::now() - start, NamedPipe::kRescueAfter)
      << "it waited for the pipe's other end";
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
        ASSERT_EQ(files.ReplaceFile(shared, "old\r\n"), ReplaceResult::Replaced);
      }
      c.link(link, shared);
      const Path linkTarget = std::filesystem::read_symlink(link);
      const std::set<std::string> sharedNames = Names(shared.parent_path());

      EXPECT_EQ(files.ReplaceFile(link, "new\r\n"), ReplaceResult::Replaced);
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

// The protection a file has, as stat gives it.
struct stat StatOf(const Path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
  return info;
}

mode_t ModeOf(const Path& file) { return StatOf(file).st_mode & 07777; }

// An old file with a mode, and what a save by its owner makes of it.
struct ModeCase {
  const char* name;
  mode_t mode;
  ReplaceResult result;
  const char* text;     // the file's text after the save
  bool byRoot = false;  // saved with root's rights, which pass over the mode
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ReplaceKeepsTheMode : public ::testing::TestWithParam<ModeCase> {};

// The new file takes the old one's mode: a private file stays private, a shared
// one shared. One its owner may not write is left as it is, though the folder
// would let the rename through; so is one without any write bit, by root too.
TEST_P(ReplaceKeepsTheMode, OfTheFileItReplaces) {
  const ModeCase& c = GetParam();
  if (c.byRoot && ::geteuid() != 0) GTEST_SKIP() << "only root has root's rights";
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "settings.txt";
  ASSERT_EQ(files.ReplaceFile(file, "old\r\n"), ReplaceResult::Replaced);
  ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);

  ReplaceResult result = ReplaceResult::Failed;
  {
    std::optional<PermissionChecks> checks;
    if (!c.byRoot) checks.emplace();
    result = files.ReplaceFile(file, "new\r\n");
  }

  EXPECT_EQ(result, c.result);
  EXPECT_EQ(ReadAll(file), c.text);
  EXPECT_EQ(ModeOf(file), c.mode);
  EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"settings.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    PosixFileSystem, ReplaceKeepsTheMode,
    ::testing::Values(ModeCase{"private 0600", 0600, ReplaceResult::Replaced, "new\r\n"},
                      ModeCase{"group may read 0640", 0640, ReplaceResult::Replaced, "new\r\n"},
                      ModeCase{"all may write 0666", 0666, ReplaceResult::Replaced, "new\r\n"},
                      ModeCase{"write-protected 0444", 0444, ReplaceResult::WriteProtected, "old\r\n"},
                      ModeCase{"owner may only read 0400", 0400, ReplaceResult::WriteProtected, "old\r\n"},
                      ModeCase{"root, owner may write 0644", 0644, ReplaceResult::Replaced, "new\r\n", true},
                      ModeCase{"root, write-protected 0444", 0444, ReplaceResult::WriteProtected, "old\r\n", true},
                      ModeCase{"root, no bit at all 0000", 0000, ReplaceResult::WriteProtected, "old\r\n", true}),
    krv::testing::ParamName());

// A user and a group this process is not.
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 23456;

// Another user's file in this user's folder. Only root may give a file away.
class ReplaceKeepsTheOwner : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ASSERT_EQ(files.ReplaceFile(file, "old\r\n"), ReplaceResult::Replaced);
  }

  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "settings.txt";
};

TEST_F(ReplaceKeepsTheOwner, AndGroupWhereTheUserMayGiveThem) {
  ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

  EXPECT_EQ(files.ReplaceFile(file, "new\r\n"), ReplaceResult::Replaced);

  EXPECT_EQ(ReadAll(file), "new\r\n");
  EXPECT_EQ(StatOf(file).st_uid, kOtherUser);
  EXPECT_EQ(StatOf(file).st_gid, kOtherGroup);
  EXPECT_EQ(ModeOf(file), 0640u);
}

// A user who may not give the file its owner writes it in place: the file
// stays the other user's and keeps its group, though the folder would give a
// new file another.
TEST_F(ReplaceKeepsTheOwner, AndGroupWhenTheFileIsWrittenInPlace) {
  ASSERT_EQ(::chown(folder.path().c_str(), static_cast<uid_t>(-1), kOtherGroup), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 02755), 0);
  ASSERT_EQ(::chown(file.c_str(), kOtherUser, ::getegid()), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);

  ReplaceResult result = ReplaceResult::Failed;
  {
    const PermissionChecks checks;
    result = files.ReplaceFile(file, "new\r\n");
  }

  EXPECT_EQ(result, ReplaceResult::Replaced);
  EXPECT_EQ(ReadAll(file), "new\r\n");
  EXPECT_EQ(StatOf(file).st_uid, kOtherUser);
  EXPECT_EQ(StatOf(file).st_gid, ::getegid());
  EXPECT_EQ(ModeOf(file), 0666u);
  EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"settings.txt"}));
}

// A folder this user may not write takes neither a temporary file nor a copy
// (the program installed in a shared folder): the file itself takes the new
// text in one write, cut to its length and synced. A write cut short leaves
// the new text's start over the rest of the old.
TEST(PosixFileSystem, ReplaceInAFolderThatTakesNoNewFileWritesTheFileWithoutACopy) {
  struct Case {
    const char* name;
    std::string text;
    rlim_t room;  // the file size past which writes fail; 0: no limit
    ReplaceResult result;
    std::string left;  // the file's text after the save
  };
  const std::string old = "the old text\r\n";
  const Case cases[] = {
      {"longer text", "a longer new text\r\n", 0, ReplaceResult::ReplacedWithoutCopy, "a longer new text\r\n"},
      {"shorter text", "new\r\n", 0, ReplaceResult::ReplacedWithoutCopy, "new\r\n"},
      {"write cut short", "THE NEW TEXT\r\n", 4, ReplaceResult::PartlyWritten, "THE old text\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    PosixFileSystem files;
    const Path file = folder.path() / "settings.txt";
    ASSERT_EQ(files.ReplaceFile(file, old), ReplaceResult::Replaced);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);

    ReplaceResult result = ReplaceResult::Failed;
    {
      const PermissionChecks checks;
      std::optional<FileSizeLimit> limit;
      if (c.room != 0) limit.emplace(c.room);
      result = files.ReplaceFile(file, c.text);
    }

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(ReadAll(file), c.left);
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"settings.txt"}));
  }
}

// A copy that another save puts beside the file after this save looked for
// one is left alone, as one that stood before: it may hold the only good text.
TEST(PosixFileSystem, ReplaceLeavesACopyMadeBesideTheFileWhileItRuns) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give the file a group the save cannot give a new one";
  TempFolder folder;
  const Path file = folder.path() / "settings.txt";
  const Path copy = folder.path() / "settings.txt.before-save";
  std::ofstream(file) << "old\r\n";
  // Without root's rights the save cannot give a new file this group: it writes in place.
  ASSERT_EQ(::chown(file.c_str(), ::geteuid(), kOtherGroup), 0);
  PosixFileSystem files([&](ReplaceStep step, const Path&) {
    if (step == ReplaceStep::TemporaryMade) std::ofstream(copy) << "another save's copy\r\n";
  });

  ReplaceResult result = ReplaceResult::Failed;
  {
    const PermissionChecks checks;
    result = files.ReplaceFile(file, "new\r\n");
  }

  EXPECT_EQ(result, ReplaceResult::CopyStands);
  EXPECT_EQ(ReadAll(file), "old\r\n");
  EXPECT_EQ(ReadAll(copy), "another save's copy\r\n");
  EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"settings.txt", "settings.txt.before-save"}));
}

// A rename that fails, here over a folder that stands at the file's name,
// takes its temporary file away, whichever name it had.
struct RenameCase {
  const char* name;
  bool firstNameTaken;  // a file stands at <file>.tmp, so the save uses <file>.tmp.<pid>.<n>
};

void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.name; }

class ReplaceWhoseRenameFails : public ::testing::TestWithParam<RenameCase> {};

TEST_P(ReplaceWhoseRenameFails, LeavesNoTemporaryFile) {
  TempFolder folder;
  PosixFileSystem files;
  const Path file = folder.path() / "settings.txt";
  std::filesystem::create_directory(file);
  ASSERT_EQ(files.ReplaceFile(file / "inside.txt", "inside\r\n"), ReplaceResult::Replaced);
  if (GetParam().firstNameTaken) {
    ASSERT_EQ(files.ReplaceFile(folder.path() / "settings.txt.tmp", "another save's\r\n"), ReplaceResult::Replaced);
  }
  const std::set<std::string> before = Names(folder.path());

  EXPECT_EQ(files.ReplaceFile(file, "new\r\n"), ReplaceResult::Failed);

  EXPECT_EQ(Names(folder.path()), before);
  EXPECT_EQ(Names(file), (std::set<std::string>{"inside.txt"}));
}

INSTANTIATE_TEST_SUITE_P(PosixFileSystem, ReplaceWhoseRenameFails,
                         ::testing::Values(RenameCase{"first temporary name", false},
                                           RenameCase{"temporary name of this process", true}),
                         krv::testing::ParamName());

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
