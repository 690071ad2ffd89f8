// How a save treats the file it replaces: its protection, its owner, its other names, and a
// folder that takes no new file.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/TextFile.h"
#include "tests/core/SpecialFiles.h"
#include "tests/platform/FileBytes.h"
#include "tests/platform/TempDir.h"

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

// A FIFO is no file to save into: refused, and still a FIFO.
TEST(FileSave, AFifoIsRefusedAndStaysAFifo) {
  TTempDir dir;
  const TSpecialFile fifo(TSpecialKind::Fifo, dir.Path("pipe"));
  ASSERT_TRUE(fifo.Made());
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(fifo.Path(), "text", &error));
  EXPECT_EQ(error, "Не удаётся записать файл \"" + fifo.Path() +
                       "\": это не обычный файл, а устройство или канал");
  EXPECT_TRUE(S_ISFIFO(StatOf(fifo.Path()).st_mode));
}

}  // namespace
}  // namespace zuv
