// The file dialog's columns as a Russian system writes them.
#include "platform/files/FileColumns.h"

#include <gtest/gtest.h>

#include "platform/files/Cp1251.h"

namespace zuv {
namespace {

// Below 1024 the count stays whole and takes the Russian plural form, so 2 and 22 get «байта»
// while teens like 12 and 111 get «байт»; from 1024, units step by 1024 with two decimals.
TEST(FileColumns, SizesInRussianWords) {
  const struct {
    qint64 bytes;
    const char* text;
  } cases[] = {
      {0, "0 байт"},          {1, "1 байт"},
      {2, "2 байта"},         {4, "4 байта"},
      {12, "12 байт"},        {22, "22 байта"},
      {111, "111 байт"},      {198, "198 байт"},
      {1023, "1023 байта"},   {1024, "1,00 КБ"},
      {5316000, "5,07 МБ"},   {3LL << 30, "3,00 ГБ"},
      {5LL << 40, "5,00 ТБ"}, {7LL << 50, "7168,00 ТБ"},
  };
  // 5316000 / 1048576 ≈ 5,0697, which gives "5,07 МБ"; ТБ is the top unit, so 7 << 50 shows as
  // 7168,00 ТБ.
  for (const auto& c : cases)
    EXPECT_EQ(FromQString(FileSizeText(c.bytes)), c.text) << c.bytes;
}

}  // namespace
}  // namespace zuv
