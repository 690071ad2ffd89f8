// The system's literals must be Windows-1251 bytes; everything else depends on it.
#include <gtest/gtest.h>

#include <string>

TEST(Charset, LiteralsAreWindows1251) {
  EXPECT_EQ(static_cast<unsigned char>('ё'), 0xB8);
  EXPECT_EQ(std::string("Ё"), std::string("\xA8"));
  EXPECT_EQ(std::string("Ошибка"), std::string("\xCE\xF8\xE8\xE1\xEA\xE0"));
  EXPECT_EQ(std::string("«»№"), std::string("\xAB\xBB\xB9"));
  EXPECT_EQ(std::string("\u00A0"), std::string("\xA0"));
}
