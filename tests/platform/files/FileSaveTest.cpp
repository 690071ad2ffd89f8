// How a save treats the file it replaces: its protection, its owner, its other names, its ACL
// and extended attributes, the links that lead to it, and a folder that takes no new file.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/files/TextFile.h"
#include "tests/core/SpecialFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace zuv {
namespace {

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

struct TSaveResult {
  bool Saved = false;
  std::string Error;
};

// The save as an ordinary user would make it. Root, whom no permission stops, makes it in a
// child process that has become nobody; empty when that is not possible.
std::optional<TSaveResult> SaveAsOrdinaryUser(const std::string& path, const std::string& bytes) {
  TSaveResult result;
  if (::geteuid() != 0) {
    result.Saved = WriteFileAtomically(path, bytes, &result.Error);
    return result;
  }
  const passwd* nobody = ::getpwnam("nobody");
  int pipeEnds[2];
  if (!nobody || ::pipe(pipeEnds) != 0) return std::nullopt;
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(100);
    std::string error;
    const bool saved = WriteFileAtomically(path, bytes, &error);
    (void)!::write(pipeEnds[1], error.data(), error.size());
    ::_exit(saved ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    result.Error.append(buffer, static_cast<size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) return std::nullopt;
  result.Saved = WEXITSTATUS(status) == 0;
  return result;
}

// A folder the user may not write (0555) holding a file the user may (0666): the file is
// written in place, where the save used to fail for want of its temporary file.
TEST(FileSave, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  TTempDir dir;
  ASSERT_EQ(::chmod(dir.Folder().c_str(), 0755), 0);  // for nobody to reach what is inside
  const std::string folder = dir.Path("locked");
  const std::string path = folder + "/book.txt";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  PutFileBytes(path, "the old text, longer than the new one");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  const ino_t inode = StatOf(path).st_ino;

  const std::optional<TSaveResult> result = SaveAsOrdinaryUser(path, "new text");
  ::chmod(folder.c_str(), 0755);
  if (!result) GTEST_SKIP() << "root could not become nobody to make the save as a user";
  EXPECT_TRUE(result->Saved) << result->Error;
  EXPECT_EQ(FileBytes(path), "new text");
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0666u);
}

// A file whose permissions let nobody write it is refused, for root too, with a message
// naming it; file and permissions stay as they were.
TEST(FileSave, AReadOnlyFileIsRefusedAndKept) {
  TTempDir dir;
  const std::string path = dir.Path("zuv.dat");
  PutFileBytes(path, "ёж\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const ino_t inode = StatOf(path).st_ino;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
  EXPECT_EQ(error, "Не удаётся записать файл \"" + path + "\": файл защищён от записи");
  EXPECT_EQ(FileBytes(path), "ёж\r\n");
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0444u);
}

// A file of another user that this user may not write: refused by the system's check.
TEST(FileSave, AnotherUsersFileThatOnlyTheyMayWriteIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user here";
  TTempDir dir;
  ASSERT_EQ(::chmod(dir.Folder().c_str(), 0777), 0);
  const std::string path = dir.Path("theirs.txt");
  PutFileBytes(path, "theirs");
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  const std::optional<TSaveResult> result = SaveAsOrdinaryUser(path, "mine");
  if (!result) GTEST_SKIP() << "root could not become nobody to make the save as a user";
  EXPECT_FALSE(result->Saved);
  EXPECT_EQ(result->Error, "Не удаётся записать файл \"" + path + "\": нет доступа");
  EXPECT_EQ(FileBytes(path), "theirs");
}

// Other hard links see the new content: the file is written in place.
TEST(FileSave, AFileWithOtherLinksKeepsItsInodeModeAndLinks) {
  TTempDir dir;
  const std::string path = dir.Path("a.dat");
  const std::string link = dir.Path("b.dat");
  PutFileBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
  const ino_t inode = StatOf(path).st_ino;
  ASSERT_TRUE(WriteFileAtomically(path, "the new content"));
  EXPECT_EQ(FileBytes(link), "the new content");
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(StatOf(path).st_nlink, 2u);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
}

// A group-writable file of another user keeps its owner, group, mode and inode.
TEST(FileSave, AnotherUsersFileKeepsItsOwnerModeAndInode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user here";
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "no user nobody";
  TTempDir dir;
  const std::string path = dir.Path("shared.txt");
  PutFileBytes(path, "a longer old content");
  ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  const ino_t inode = StatOf(path).st_ino;
  ASSERT_TRUE(WriteFileAtomically(path, "short"));
  EXPECT_EQ(FileBytes(path), "short");
  const struct stat st = StatOf(path);
  EXPECT_EQ(st.st_ino, inode);
  EXPECT_EQ(st.st_uid, nobody->pw_uid);
  EXPECT_EQ(st.st_gid, nobody->pw_gid);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// A FIFO, a device or a socket is no file to save into: refused, before any question, and
// left as it was.
TEST(FileSave, AFifoADeviceOrASocketIsRefusedAndKept) {
  TTempDir dir;
  const TSpecialFile fifo(TSpecialKind::Fifo, dir.Path("pipe"));
  ASSERT_TRUE(fifo.Made());
  const std::string socketPath = dir.Path("socket");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const struct {
    std::string path;
    const char* reason;
    mode_t kind;
  } cases[] = {
      {fifo.Path(), "это не обычный файл, а устройство или канал", S_IFIFO},
      {"/dev/null", "это не обычный файл, а устройство или канал", S_IFCHR},
      {socketPath, "это не обычный файл, а сокет", S_IFSOCK},
  };
  for (const auto& c : cases) {
    const std::string message = "Не удаётся записать файл \"" + c.path + "\": " + c.reason;
    std::string error;
    EXPECT_FALSE(CanSaveFile(c.path, &error)) << c.path;
    EXPECT_EQ(error, message);
    error.clear();
    EXPECT_FALSE(WriteFileAtomically(c.path, "text", &error)) << c.path;
    EXPECT_EQ(error, message);
    EXPECT_EQ(StatOf(c.path).st_mode & S_IFMT, c.kind) << c.path;
  }
  ::close(sock);
}

// The ACL of a file as the system stores it (system.posix_acl_access): the owner rw, the user
// nobody rw, the group r, the mask rw, others r.
std::string AclWithNobody() {
  std::string acl;
  const auto add32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i)
      acl += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto entry = [&](uint16_t tag, uint16_t perm, uint32_t id) {
    add32(tag | static_cast<uint32_t>(perm) << 16);
    add32(id);
  };
  add32(2);  // version
  entry(0x01, 6, 0xFFFFFFFF);
  entry(0x02, 6, 65534);
  entry(0x04, 4, 0xFFFFFFFF);
  entry(0x10, 6, 0xFFFFFFFF);
  entry(0x20, 4, 0xFFFFFFFF);
  return acl;
}

std::string Attribute(const std::string& path, const char* name) {
  char value[1024];
  const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
  return n < 0 ? std::string() : std::string(value, static_cast<size_t>(n));
}

// A save that replaces the file gives the new one the old one's ACL and extended attributes,
// and no group bits wider than it had.
TEST(FileSave, AFileKeepsItsAclAndExtendedAttributes) {
  TTempDir dir;
  const std::string path = dir.Path("a.txt");
  PutFileBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  const std::string acl = AclWithNobody();
  if (::setxattr(path.c_str(), "user.note", "keep", 4, 0) != 0 ||
      ::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "the file system of " << path << " takes no user attributes or ACLs";
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(FileBytes(path), "new");
  EXPECT_EQ(Attribute(path, "user.note"), "keep");
  EXPECT_EQ(Attribute(path, "system.posix_acl_access"), acl);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0664u);  // the mask shows as the group's bits
}

// A save through a link writes the file at the end of its links, and makes it when it is
// missing; a chain of links that leads back to itself is refused. The links stay.
TEST(FileSave, LinksAreSavedThroughAndALoopIsRefused) {
  TTempDir dir;
  ASSERT_EQ(::mkdir(dir.Path("other").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir.Path("texts").c_str(), 0755), 0);
  PutFileBytes(dir.Path("other/old.txt"), "old");
  const struct {
    const char* link;
    std::string to;
    const char* written;  // "" for a refusal
  } links[] = {
      {"texts/dangle.txt", "../other/new.txt", "other/new.txt"},
      {"texts/absolute.txt", dir.Path("other/abs.txt"), "other/abs.txt"},
      {"texts/chain.txt", "dangle.txt", "other/new.txt"},
      {"texts/existing.txt", "../other/old.txt", "other/old.txt"},
      {"texts/self.txt", "self.txt", ""},
      {"texts/loop1.txt", "loop2.txt", ""},
      {"texts/loop2.txt", "loop1.txt", ""},
  };
  for (const auto& l : links)
    ASSERT_EQ(::symlink(l.to.c_str(), dir.Path(l.link).c_str()), 0) << l.link;
  for (const auto& l : links) {
    const std::string path = dir.Path(l.link);
    std::string error;
    const bool saved = WriteFileAtomically(path, l.link, &error);
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << l.link;
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << l.link;
    if (*l.written) {
      EXPECT_TRUE(saved) << l.link << ": " << error;
      EXPECT_EQ(FileBytes(dir.Path(l.written)), l.link);
    } else {
      EXPECT_FALSE(saved) << l.link;
      EXPECT_EQ(error,
                "Не удаётся записать файл \"" + path + "\": символьные ссылки ведут по кругу");
      error.clear();
      EXPECT_FALSE(CanSaveFile(path, &error));
      EXPECT_NE(error, "");
    }
  }
}

}  // namespace
}  // namespace zuv
