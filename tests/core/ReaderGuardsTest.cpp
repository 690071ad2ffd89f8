// What the readers refuse before reading (devices, FIFOs, files too big) and what they say of
// a dictionary written in UTF-8.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "core/WholeFile.h"
#include "tests/core/RecordingHost.h"
#include "tests/core/SpecialFiles.h"
#include "tests/core/TempDicFolder.h"
#include "tests/support/Watchdog.h"

namespace zuv {
namespace {

using Texts = std::vector<std::string>;

std::string Utf8(std::u8string_view text) {
  return std::string(text.begin(), text.end());
}

class SpecialFiles : public ::testing::TestWithParam<TSpecialKind> {
 protected:
  TTempDicFolder folder;
};

TEST_P(SpecialFiles, AreRefusedBeforeReading) {
  const TSpecialFile special(GetParam(), folder.PathOf("special"));
  ASSERT_TRUE(special.Made());
  std::string bytes = "kept";
  const int expected = GetParam() == TSpecialKind::Huge ? kFileTooLarge : kNotRegularFile;
  EXPECT_EQ(ReadWholeRegularFile(special.Path(), bytes), expected);
  EXPECT_EQ(bytes, "kept");
}

// Both loaders: one box naming the file and why, the status line back, nothing loaded.
TEST_P(SpecialFiles, TheDictionaryLoadersSayWhyAndLoadNothing) {
  const TSpecialFile special(GetParam(), folder.PathOf("zuv.dat"));
  ASSERT_TRUE(special.Made());
  const std::string error = "error: Не удаётся прочитать файл \"" + special.Path() +
                            "\": " + SpecialKindReason(GetParam());
  {
    TRecordingHost host;
    TDic dic;
    dic.AddWordForm("еж", "ёж", 0);
    std::string file = special.Path();
    ReadDic(dic, file, host);
    EXPECT_FALSE(IsDicLoaded(dic));
    EXPECT_EQ(file, special.Path());
    EXPECT_EQ(host.Calls, (Texts{"busy: Загрузка словаря " + file + " ...", error, "restore"}));
  }
  {
    TRecordingHost host;
    TCombiWordsDic dic;
    std::string file = special.Path();
    ReadCombiDic(dic, file, host);
    EXPECT_EQ(dic.Count(), 0);
    EXPECT_EQ(host.Calls,
              (Texts{"busy: Загрузка словаря словосочетаний " + file + " ...", error, "restore"}));
  }
}

INSTANTIATE_TEST_SUITE_P(ReaderGuards, SpecialFiles, ::testing::ValuesIn(kSpecialKinds),
                         [](const auto& info) { return std::string(SpecialKindName(info.param)); });

TEST(ReaderGuards, RegularFilesReadWholeEvenWithoutASize) {
  TTempDicFolder folder;
  std::string bytes;
  EXPECT_EQ(ReadWholeRegularFile(folder.Write("a.dat", "ёж\r\n"), bytes), 0);
  EXPECT_EQ(bytes, "ёж\r\n");
  EXPECT_EQ(ReadWholeRegularFile(folder.Write("empty.dat", ""), bytes), 0);
  EXPECT_EQ(bytes, "");
  // The system's own files report no size.
  EXPECT_EQ(ReadWholeRegularFile("/proc/self/status", bytes), 0);
  EXPECT_NE(bytes.find("Name:"), std::string::npos);
  EXPECT_EQ(ReadWholeRegularFile(folder.PathOf(""), bytes), EISDIR);
  EXPECT_EQ(ReadWholeRegularFile(folder.PathOf("absent"), bytes), ENOENT);
}

// The logs: a missing one is made, a regular one grows, and anything else is refused at
// once with nothing written.
TEST(ReaderGuards, AppendsGoOnlyToRegularFiles) {
  const TWatchdog watchdog(kHangLimit, "appending to a special file");
  TTempDicFolder folder;
  const TSpecialFile fifo(TSpecialKind::Fifo, folder.PathOf("fifo.log"));
  const TSpecialFile device(TSpecialKind::Device, folder.PathOf("device.log"));
  ASSERT_TRUE(fifo.Made() && device.Made());
  EXPECT_EQ(AppendToRegularFile(fifo.Path(), "ёж\r\n"), kNotRegularFile);
  EXPECT_EQ(AppendToRegularFile(device.Path(), "ёж\r\n"), kNotRegularFile);
  EXPECT_EQ(AppendToRegularFile(folder.PathOf(""), "ёж\r\n"), EISDIR);
  EXPECT_EQ(AppendToRegularFile(folder.PathOf("absent/a.log"), "ёж\r\n"), ENOENT);
  const std::string log = folder.PathOf("a.log");
  EXPECT_EQ(AppendToRegularFile(log, "ёж\r\n"), 0);
  EXPECT_EQ(AppendToRegularFile(log, "ёлка\r\n"), 0);
  std::string bytes;
  EXPECT_EQ(ReadWholeRegularFile(log, bytes), 0);
  EXPECT_EQ(bytes, "ёж\r\nёлка\r\n");
}

// The file is loaded as it is, after a box that names it and the command that converts it;
// the boxes of its faults follow.
TEST(ReaderGuards, AUtf8DictionaryIsNamedWithTheCommandThatConvertsIt) {
  TTempDicFolder folder;
  const std::string says =
      "\" записан в кодировке UTF-8, а программа работает со словарями в кодировке "
      "Windows-1251: русские буквы этого словаря будут прочитаны неверно, и ни одно его слово "
      "не найдётся в тексте.\n\nПеревести файл в Windows-1251 можно командой\n"
      "iconv -f UTF-8 -t WINDOWS-1251 старый.dat > новый.dat";
  TRecordingHost host;
  TDic dic;
  std::string file = folder.Write("zuv.dat", Utf8(u8"всё\r\nещё\r\n"));
  ReadDic(dic, file, host);
  EXPECT_EQ(dic.WordFormCount(), 2);
  ASSERT_FALSE(host.Errors.empty());
  EXPECT_EQ(host.Errors.front(), "Файл \"" + file + says);

  TRecordingHost combiHost;
  TCombiWordsDic combi;
  std::string combiFile = folder.Write("combi.dat", Utf8(u8"ёж-\r\n"));
  ReadCombiDic(combi, combiFile, combiHost);
  EXPECT_EQ(combi.Count(), 1);
  EXPECT_EQ(combiHost.Errors, Texts{"Файл \"" + combiFile + says});

  // A Windows-1251 dictionary gets no such box.
  TRecordingHost quiet;
  file = folder.Write("zuv.dat", "всё\r\nещё\r\n");
  ReadDic(dic, file, quiet);
  EXPECT_EQ(quiet.Errors, Texts{});
}

}  // namespace
}  // namespace zuv
