#include <endian.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/as_user.h"
#include "support/param_name.h"
#include "support/temp_folder.h"

namespace krv::platform {
namespace {

using testing::MayOpen;
using testing::ReadAll;
using testing::RunAs;
using testing::TempFolder;
using testing::User;

constexpr gid_t kSaverGroup = 42001;   // the saver's own group
constexpr gid_t kSharedGroup = 42002;  // a group the saver and the other owner are both in
constexpr gid_t kFileGroup = 42003;    // a group the saver is not in
constexpr gid_t kFolderGroup = 42004;  // the group of a set-group-id folder
constexpr gid_t kNamedGroup = 42005;   // a group an access control list names

const User kRoot{0, 0, {}};
const User kSaver{41001, kSaverGroup, {kSharedGroup}};
const User kOwner{41002, 42006, {kSharedGroup}};
// In the saver's group, the folder's and root's: whatever the save makes with
// more than its owner's rights, this user may open.
const User kGroupMate{41003, kSaverGroup, {kFolderGroup, 0}};
const User kFileGroupMember{41004, kFileGroup, {}};
const User kNamedUser{41005, 42007, {}};
const User kNamedGroupMember{41006, kNamedGroup, {}};
const User kStranger{41007, 42008, {}};

struct AclEntry {
  uint16_t tag;
  uint16_t perm;
  uint32_t id = static_cast<uint32_t>(ACL_UNDEFINED_ID);
};
constexpr uint16_t kNone = 0;
constexpr uint16_t kRead = ACL_READ;
constexpr uint16_t kReadWrite = ACL_READ | ACL_WRITE;

constexpr const char* kAclName = "system.posix_acl_access";
constexpr const char* kDefaultAclName = "system.posix_acl_default";

// The list as the kernel stores it; the entries in its order: owner, named
// users, group, named groups, mask, others.
std::string AclBytes(const std::vector<AclEntry>& entries) {
  const posix_acl_xattr_header header{htole32(POSIX_ACL_XATTR_VERSION)};
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (const AclEntry& e : entries) {
    const posix_acl_xattr_entry entry{htole16(e.tag), htole16(e.perm), htole32(e.id)};
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  return bytes;
}

// A list for a 0660 file: owner and mask read and write, others nothing, the
// named entry and the owning group as given.
std::vector<AclEntry> ListFor(const AclEntry& named, uint16_t groupPerm) {
  std::vector<AclEntry> entries{{ACL_USER_OBJ, kReadWrite}, {ACL_GROUP_OBJ, groupPerm}, {ACL_MASK, kReadWrite},
                                {ACL_OTHER, kNone}};
  // A named user stands before the owning group, a named group after it.
  entries.insert(entries.begin() + (named.tag == ACL_USER ? 1 : 2), named);
  return entries;
}

using Attributes = std::map<std::string, std::string>;

// What a file is to its users besides its text.
struct Identity {
  uid_t owner;
  gid_t group;
  mode_t mode;
  Attributes attributes;  // every extended attribute as stored, the access control list among them
  bool operator==(const Identity&) const = default;
};

void PrintTo(const Identity& i, std::ostream* os) {
  *os << "owner " << i.owner << ", group " << i.group << ", mode 0" << std::oct << i.mode << std::dec;
  for (const auto& [name, value] : i.attributes) *os << ", " << name << " (" << value.size() << " bytes)";
}

// All the file's extended attributes, as root sees them.
Attributes AttributesOf(const std::filesystem::path& file) {
  std::string names(4096, '\0');
  const ssize_t size = ::listxattr(file.c_str(), names.data(), names.size());
  EXPECT_GE(size, 0) << file;
  names.resize(size > 0 ? static_cast<size_t>(size) : 0);
  Attributes attributes;
  for (size_t at = 0, end; (end = names.find('\0', at)) != std::string::npos; at = end + 1) {
    const std::string name = names.substr(at, end - at);
    std::string value(4096, '\0');
    const ssize_t length = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
    EXPECT_GE(length, 0) << name;
    value.resize(length > 0 ? static_cast<size_t>(length) : 0);
    attributes.emplace(name, value);
  }
  return attributes;
}

Identity IdentityNow(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
  return {info.st_uid, info.st_gid, static_cast<mode_t>(info.st_mode & 07777), AttributesOf(file)};
}

// Sets an attribute as root; false where the file system keeps none of its kind.
bool SetAttribute(const std::filesystem::path& file, const std::string& name, const std::string& value) {
  if (::setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) == 0) return true;
  EXPECT_EQ(errno, ENOTSUP) << name;
  return false;
}

// Who may read and who may write the file, found by trying it as each user.
std::string AccessOf(const std::filesystem::path& file) {
  const std::pair<const char*, User> users[] = {
      {"saver", kSaver},           {"other owner", kOwner},    {"saver's group", kGroupMate},
      {"file's group", kFileGroupMember}, {"named user", kNamedUser}, {"named group", kNamedGroupMember},
      {"stranger", kStranger},
  };
  std::string access;
  for (const auto& [name, user] : users) {
    access += std::string(name) + " " + (MayOpen(user, file, O_RDONLY) ? "r" : "-") +
              (MayOpen(user, file, O_WRONLY) ? "w" : "-") + "; ";
  }
  return access;
}

std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A settings file as a lab keeps it, and who saves it.
struct IdentityCase {
  const char* name;
  User saver;
  uid_t owner;
  gid_t group;
  mode_t mode;
  std::vector<AclEntry> acl = {};  // the whole list, which sets the mode's bits; none when empty
  gid_t folderGroup = 0;           // a set-group-id folder of this group; 0: a plain folder of the saver's
  bool secondLink = false;         // the file has another name in the folder
  Attributes attributes = {};      // other extended attributes, set by root
  // The folder's default list, which a new file made in it takes; none when empty.
  std::vector<AclEntry> folderDefault = {};
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

class ReplaceKeepsTheIdentity : public ::testing::TestWithParam<IdentityCase> {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may act as the users of these cases";
    const gid_t folderGroup = GetParam().folderGroup;
    ASSERT_EQ(::chown(folder.path().c_str(), kSaver.uid, folderGroup ? folderGroup : kSaverGroup), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), folderGroup ? 02755 : 0755), 0);
    ASSERT_TRUE(MayOpen(kStranger, folder.path(), O_RDONLY)) << "the users cannot reach " << folder.path();
  }

  TempFolder folder;
  const std::filesystem::path file = folder.path() / "settings.txt";
  const std::filesystem::path secondName = folder.path() / "second name.txt";
};

// A save changes the text and nothing else: the file keeps its owner, group,
// access control list and mode, every user keeps the access they had, every
// name of the file sees the new text, and no other user can open what the
// save makes on its way (the temporary file or the copy of the old text).
// Only the set-id bits go.
TEST_P(ReplaceKeepsTheIdentity, OfTheFileItSaves) {
  const IdentityCase& c = GetParam();
  std::ofstream(file) << "old\r\n";
  ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
  ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
  Attributes attributes = c.attributes;
  if (!c.acl.empty()) attributes.emplace(kAclName, AclBytes(c.acl));
  for (const auto& [name, value] : attributes) {
    if (!SetAttribute(file, name, value)) GTEST_SKIP() << folder.path() << " keeps no attribute " << name;
  }
  if (!c.folderDefault.empty() && !SetAttribute(folder.path(), kDefaultAclName, AclBytes(c.folderDefault)))
    GTEST_SKIP() << folder.path() << " keeps no default access control list";
  ASSERT_EQ(IdentityNow(file).attributes, attributes);
  if (c.secondLink) std::filesystem::create_hard_link(file, secondName);
  const Identity before = IdentityNow(file);
  const std::string accessBefore = AccessOf(file);

  testing::Opener spy(kGroupMate);
  const int result = RunAs(c.saver, [&] {
    PosixFileSystem files([&](ReplaceStep step, const Path& made) {
      if (step != ReplaceStep::TextWritten) spy.TryOpen(made);
    });
    return static_cast<int>(files.ReplaceFile(file, "new\r\n"));
  });

  const testing::Opener::Opened opened = spy.Finish();
  EXPECT_GT(opened.tries, 0) << "the save made no file on its way";
  EXPECT_EQ(opened.texts, std::vector<std::string>{}) << "what another user opened during the save, as read after it";
  EXPECT_EQ(result, static_cast<int>(ReplaceResult::Replaced));
  EXPECT_EQ(ReadAll(file), "new\r\n");
  Identity expected = before;
  expected.mode &= 0777;
  EXPECT_EQ(IdentityNow(file), expected);
  EXPECT_EQ(AccessOf(file), accessBefore);
  std::set<std::string> names{"settings.txt"};
  if (c.secondLink) {
    EXPECT_EQ(ReadAll(secondName), "new\r\n");
    names.insert("second name.txt");
  }
  EXPECT_EQ(Names(folder.path()), names);
}

INSTANTIATE_TEST_SUITE_P(
    PosixFileSystem, ReplaceKeepsTheIdentity,
    ::testing::Values(
        IdentityCase{"own 0640 file of a group the saver is not in", kSaver, kSaver.uid, kFileGroup, 0640},
        IdentityCase{.name = "own 0640 file of a group the saver is not in, in a set-group-id folder",
                     .saver = kSaver,
                     .owner = kSaver.uid,
                     .group = kFileGroup,
                     .mode = 0640,
                     .folderGroup = kFolderGroup},
        IdentityCase{"another user's 0664 file of a shared group", kSaver, kOwner.uid, kSharedGroup, 0664},
        IdentityCase{"another user's 0660 file of a shared group", kSaver, kOwner.uid, kSharedGroup, 0660},
        IdentityCase{.name = "own file with a second hard link",
                     .saver = kSaver,
                     .owner = kSaver.uid,
                     .group = kSaverGroup,
                     .mode = 0644,
                     .secondLink = true},
        IdentityCase{"own 0660 file whose list lets a named user write and the group only read", kSaver, kSaver.uid,
                     kSaverGroup, 0660, ListFor({ACL_USER, kReadWrite, kNamedUser.uid}, kRead)},
        IdentityCase{"own 0660 file whose list lets a named group write and the group only read", kSaver,
                     kSaver.uid, kSaverGroup, 0660, ListFor({ACL_GROUP, kReadWrite, kNamedGroup}, kRead)},
        IdentityCase{"another user's 0660 file whose list lets a named user write", kSaver, kOwner.uid,
                     kSharedGroup, 0660, ListFor({ACL_USER, kReadWrite, kNamedUser.uid}, kReadWrite)},
        IdentityCase{"root saves another user's 0640 file", kRoot, kOwner.uid, kFileGroup, 0640},
        IdentityCase{"root saves its set-user-id file 4644", kRoot, 0, 0, 04644},
        IdentityCase{"root saves its set-group-id file 2664", kRoot, 0, 0, 02664},
        IdentityCase{"root saves its set-id file 6755", kRoot, 0, 0, 06755},
        IdentityCase{"own set-group-id file 2664", kSaver, kSaver.uid, kSaverGroup, 02664},
        IdentityCase{.name = "own 0640 file with attributes of the user's",
                     .saver = kSaver,
                     .owner = kSaver.uid,
                     .group = kSaverGroup,
                     .mode = 0640,
                     .attributes = {{"user.origin", "lab 3"}, {"user.empty", ""}}},
        // Only root may set a security label: the saver writes the file in place.
        IdentityCase{.name = "own 0640 file with a security label",
                     .saver = kSaver,
                     .owner = kSaver.uid,
                     .group = kSaverGroup,
                     .mode = 0640,
                     .attributes = {{"security.krv", "kept"}, {"user.origin", "lab 3"}}},
        IdentityCase{.name = "root saves another user's 0640 file with trusted and user attributes",
                     .saver = kRoot,
                     .owner = kOwner.uid,
                     .group = kFileGroup,
                     .mode = 0640,
                     .attributes = {{"trusted.origin", "root's"}, {"user.origin", "lab 3"}}},
        // The new file takes the folder's list, which lets the named user read once the mode is set.
        IdentityCase{.name = "own 0640 file without a list, in a folder whose default list lets a named user read",
                     .saver = kSaver,
                     .owner = kSaver.uid,
                     .group = kSaverGroup,
                     .mode = 0640,
                     .folderDefault = {{ACL_USER_OBJ, kReadWrite},
                                       {ACL_USER, kRead, kNamedUser.uid},
                                       {ACL_GROUP_OBJ, kRead},
                                       {ACL_MASK, kRead},
                                       {ACL_OTHER, kNone}}}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv::platform
