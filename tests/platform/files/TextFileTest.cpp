/*
 * Tests reading and writing text files through TextFile.h. Reading turns every line break (CR LF,
 * LF or a lone CR) into CR LF and splits the text into lines. Writing replaces the old file, keeps
 * its permissions, follows links and names the file in any error. Each test works in its own
 * TTempDir, seeds files with PutFileBytes and checks them with FileBytes or a folder listing. The
 * tests of broken writes lower RLIMIT_FSIZE, in this process or in a forked child, so that a write
 * stops part-way. The leftover test relies on temporary names of the form .zuv-save-<pid>-<suffix>
 * and on the processes made by EndedProcess and RunningProcess.
 */
#include "platform/files/TextFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <vector>

#include "core/LineBreaks.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace zuv {
namespace {

// One row of the line-end table: Bytes as they stand on disk, Text as ReadTextFile should give it,
// and Lines as both ReadTextLines and SplitLines should split it. Name becomes the suffix of the
// test's name.
struct TLineCase {
  const char* Name;
  std::string Bytes;
  std::string Text;
  std::vector<std::string> Lines;
};

class LineEnds : public ::testing::TestWithParam<TLineCase> {};

// One file is checked three ways, so reading into text, reading into lines and splitting the text
// already read must all agree; the last check ties SplitLines to the CR LF form that ReadTextFile
// gives.
TEST_P(LineEnds, ReadFromFileAsCrLfAndLines) {
  const TLineCase& c = GetParam();
  TTempDir dir;
  PutFileBytes(dir.Path("t.txt"), c.Bytes);
  std::string text;
  ASSERT_TRUE(ReadTextFile(dir.Path("t.txt"), text));
  EXPECT_EQ(text, c.Text);
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(dir.Path("t.txt"), lines));
  EXPECT_EQ(lines, c.Lines);
  EXPECT_EQ(SplitLines(text), c.Lines);
}

// Worked cases: in "a\n\rb" the LF and then the CR count as two breaks, giving an empty line
// between a and b, while "\r\n" is one break. A final break gives no empty last line, so "a\rb\r"
// gives two lines. BytesKept holds a NUL and arbitrary bytes and checks that both reads pass them
// through unchanged.
INSTANTIATE_TEST_SUITE_P(
    TextFile, LineEnds,
    ::testing::Values(TLineCase{"Empty", "", "", {}},
                      TLineCase{"CrLf", "ёлка\r\nещё\r\n", "ёлка\r\nещё\r\n", {"ёлка", "ещё"}},
                      TLineCase{"Lf", "a\nb", "a\r\nb", {"a", "b"}},
                      TLineCase{"Cr", "a\rb\r", "a\r\nb\r\n", {"a", "b"}},
                      TLineCase{
                          "Mixed", "a\r\n\nb\r\rc", "a\r\n\r\nb\r\n\r\nc", {"a", "", "b", "", "c"}},
                      TLineCase{"LfCrIsTwoBreaks", "a\n\rb", "a\r\n\r\nb", {"a", "", "b"}},
                      TLineCase{"BytesKept",
                                std::string("\x98\xA0\0z", 4),
                                std::string("\x98\xA0\0z", 4),
                                {std::string("\x98\xA0\0z", 4)}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The written bytes show each LF, CR LF and lone CR of the input becoming CR LF, the final one
// included; a listing of exactly one entry shows that no temporary file stays beside out.txt.
TEST(TextFile, WritesCrLfAndReplacesTheOldFile) {
  TTempDir dir;
  const std::string path = dir.Path("out.txt");
  PutFileBytes(path, "old content that is longer");
  ASSERT_TRUE(WriteTextFile(path, "Ёж\nи\r\nёлка\r"));
  EXPECT_EQ(FileBytes(path), "Ёж\r\nи\r\nёлка\r\n");
  EXPECT_EQ(QDir(QString::fromStdString(dir.Folder()))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .size(),
            1);
}

// lstat on the link shows that the link itself stays a link and is not replaced by a regular file,
// while the target keeps its 0640 mode.
TEST(TextFile, KeepsPermissionsAndWritesThroughALink) {
  TTempDir dir;
  const std::string target = dir.Path("target.txt");
  const std::string link = dir.Path("link.txt");
  PutFileBytes(target, "x");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  struct stat st;
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(FileBytes(target), "new");
}

// Three ways a path can fail: its folder is missing, its parent is a regular file, or the path is
// a folder itself. For each, both the write and the read fail with a message quoting the path, and
// the failed read leaves the caller's buffer as it was.
TEST(TextFile, FailuresAreReportedWithTheFileName) {
  TTempDir dir;
  PutFileBytes(dir.Path("plain"), "x");
  const std::string noFolder = dir.Path("missing/a.txt");
  const std::string underAFile = dir.Path("plain/a.txt");
  for (const std::string& path : {noFolder, underAFile, dir.Folder()}) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "data", &error));
    EXPECT_NE(error.find("Не удаётся записать файл \"" + path + "\""), std::string::npos) << error;
    std::string bytes = "unchanged";
    error.clear();
    EXPECT_FALSE(ReadWholeFile(path, bytes, &error));
    EXPECT_EQ(bytes, "unchanged");
    EXPECT_NE(error.find("Не удаётся прочитать файл \"" + path + "\""), std::string::npos) << error;
  }
  // FileExists is true for the regular file and false both for a path that is missing and for a
  // folder.
  EXPECT_FALSE(FileExists(noFolder));
  EXPECT_FALSE(FileExists(dir.Folder()));
  EXPECT_TRUE(FileExists(dir.Path("plain")));
}

// A write that breaks off in the middle (the disk is full, here a file-size limit that even
// root cannot pass) leaves the old file whole and no temporary file behind.
TEST(TextFile, FailedWriteLeavesTheOldFileIntact) {
  TTempDir dir;
  const std::string path = dir.Path("keep.txt");
  PutFileBytes(path, "the user's text");
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // SIGXFSZ is ignored, so passing the limit makes the write fail with an error instead of killing
  // the test process; the old handler is kept so that it can be put back.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // 4096 bytes is far below the 100000 bytes written, so the write breaks off after its first
  // part.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = WriteFileAtomically(path, std::string(100000, 'x'), &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find(path), std::string::npos);
  EXPECT_EQ(FileBytes(path), "the user's text");
  // Only keep.txt remains, so the temporary file of the broken write was removed.
  EXPECT_EQ(QDir(QString::fromStdString(dir.Folder()))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("keep.txt")});
}

namespace {

// Lists the names in the folder, including dot files and subfolders, sorted by name so that two
// listings compare equal whatever order the directory returns them in.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const QString& name :
       QDir(QString::fromStdString(folder))
           .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
    names.push_back(name.toStdString());
  return names;
}

// A save in a child process that dies part-way through writing, as a killed program does.
void KilledSave(const std::string& path, size_t size) {
  // The child lowers its size limit and leaves with code 9 from the SIGXFSZ handler as soon as a
  // write passes 4096 bytes, so WriteFileAtomically never finishes or cleans up. _exit ends the
  // child without running the test's destructors.
  const pid_t child = ::fork();
  if (child == 0) {
    rlimit small{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::signal(SIGXFSZ, [](int) { ::_exit(9); });
    WriteFileAtomically(path, std::string(size, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Exit code 9 shows that the child died inside the write; exit code 0 would mean the save
  // finished.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
}

void MakeOld(const std::string& path) {
  // Sets both access and modification times one hour back, so that each entry looks old instead of
  // freshly made by a save.
  const timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimes(path.c_str(), hourAgo), 0);
}

}  // namespace

// A process that has ended, and one that runs until the test ends it.
pid_t EndedProcess() {
  // The child exits at once and is reaped, so its pid names a process that has ended.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// The child waits in pause until a signal comes; the test ends it with SIGKILL and reaps it.
pid_t RunningProcess() {
  const pid_t child = ::fork();
  if (child == 0) {
    ::pause();
    ::_exit(0);
  }
  return child;
}

// A save killed part-way leaves nothing, or a temporary file that names its process; a
// later save removes such leftovers of ended processes and nothing else: not what the save
// of a program that still runs is writing, nor the user's own files of a like name.
TEST(TextFile, ASaveRemovesOnlyTheLeftoversOfKilledSaves) {
  TTempDir dir;
  const std::string path = dir.Path("book.txt");
  PutFileBytes(path, "the user's text");
  // The killed save must leave book.txt exactly as it was.
  KilledSave(path, 100000);
  EXPECT_EQ(FileBytes(path), "the user's text");
  // A leftover named with the pid of a process that has ended; the next save should remove it.
  const std::string ended = ".zuv-save-" + std::to_string(EndedProcess()) + "-a1B2c3";
  const pid_t running = RunningProcess();
  const std::string inProgress = ".zuv-save-" + std::to_string(running) + "-a1B2c3";
  // Names that share the prefix but must stay: a folder, names without the pid-and-suffix form,
  // and the temporary file of a process that still runs.
  const std::vector<std::string> kept = {".zuv-save-OLDDIR", ".zuv-save-Run123", ".zuv-save-backup",
                                         ".zuv-save-notes.txt", inProgress};
  for (const std::string& name : kept)
    if (name != ".zuv-save-OLDDIR") PutFileBytes(dir.Path(name.c_str()), "kept");
  ASSERT_TRUE(QDir(QString::fromStdString(dir.Folder())).mkdir(QStringLiteral(".zuv-save-OLDDIR")));
  PutFileBytes(dir.Path(ended.c_str()), "left by a killed save");
  for (const std::string& name : FolderEntries(dir.Folder()))
    MakeOld(dir.Path(name.c_str()));

  // A save of another file in the same folder does the cleanup. The running process is killed only
  // afterward, so its pid is still live while the save checks it.
  ASSERT_TRUE(WriteFileAtomically(dir.Path("other.txt"), "new"));
  ::kill(running, SIGKILL);
  ::waitpid(running, nullptr, 0);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"book.txt", "other.txt"});
  std::sort(expected.begin(), expected.end());
  // The expected listing is the kept names plus the two text files, so both the ended process's
  // leftover and anything the killed save left behind are gone.
  EXPECT_EQ(FolderEntries(dir.Folder()), expected);
  EXPECT_EQ(FileBytes(path), "the user's text");
}

TEST(TextFile, CyrillicFileNames) {
  TTempDir dir;
  // WriteTextFile, FileExists and ReadTextFile take the name in the form written here; the next
  // check finds the file on disk under its UTF-8 name, so these functions convert names between
  // the two forms.
  const std::string path = dir.Path("") + "ёлка.txt";  // Windows-1251 name
  ASSERT_TRUE(WriteTextFile(path, "текст"));
  EXPECT_TRUE(FileExists(path));
  // On the disk the name is the file system's (UTF-8) one.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.Path("")) + QStringLiteral(u"ёлка.txt")));
  std::string text;
  ASSERT_TRUE(ReadTextFile(path, text));
  EXPECT_EQ(text, "текст");
}

}  // namespace
}  // namespace zuv
