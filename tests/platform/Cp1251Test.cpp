/*
 * Checks the code-page conversion both ways: every one of the 256 bytes keeps a character of its
 * own, known Russian letters and signs map to theirs, and a character outside the code page comes
 * back as a question mark.
 */
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  const QString u = ToQString(all);
  ASSERT_EQ(u.size(), 256);
  EXPECT_EQ(FromQString(u), all);
}

TEST(Cp1251, KnownCharacters) {
  EXPECT_EQ(ToQString("ёЁ№«»"), QStringLiteral(u"ёЁ№«»"));
  EXPECT_EQ(ToQString("\xA0"), QString(QChar(0x00A0)));
  EXPECT_EQ(Cp1251ToUnicode(0x98), u'\u0098');
  EXPECT_EQ(FromQString(QStringLiteral(u"Ещё €™")), "Ещё €™");
  EXPECT_EQ(FromQString(QStringLiteral(u"a\u4E2Db")), "a?b");  // outside the code page
}

}  // namespace
}  // namespace zuv
