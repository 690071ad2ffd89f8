// Dictionaries in a folder with a Russian name must load once the platform is linked.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Dic.h"
#include "core/DicLoader.h"
#include "platform/files/Cp1251.h"
#include "platform/files/TextFile.h"
#include "tests/core/RecordingHost.h"

namespace zuv {
namespace {

TEST(CoreFileNames, DictionaryInARussianFolderLoads) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + QStringLiteral(u"/Словари");
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::string name = FromQString(folder) + "/ёлки.dat";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(name, "всё?\r\nёлка\r\n", &error)) << error;
  TDic dic;
  TRecordingHost host;
  std::string fileName = name;
  ReadDic(dic, fileName, host);
  EXPECT_EQ(dic.YeWords.size(), 2u);
  EXPECT_TRUE(host.Errors.empty());
}

}  // namespace
}  // namespace zuv
