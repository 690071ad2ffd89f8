#include "platform/files/Cp1251.h"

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

// The pane's conversions: every line break makes one block, and a separator inside a block
// comes back as a line break; everything else is the table.
TEST(Cp1251, PaneTextsKeepLinesApart) {
  const QChar para = QChar::ParagraphSeparator;
  EXPECT_EQ(ToQtText("а\r\nб\rв\nг\n\r"),
            QStringLiteral(u"а") + para + u'б' + para + u'в' + para + u'г' + para + para);
  EXPECT_EQ(ToQtText("\x98\xA0"), QStringLiteral(u"\u0098\u00A0"));
  EXPECT_EQ(FromQtLine(QStringLiteral(u"ё\u2028Ё\u2029z\u4E2D")), "ё\r\nЁ\r\nz?");
  std::string all;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') all += static_cast<char>(b);
  EXPECT_EQ(FromQtLine(ToQtText(all)), all);
}

}  // namespace
}  // namespace zuv
