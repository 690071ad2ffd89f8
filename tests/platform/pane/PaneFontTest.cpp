// The font every line of a pane is drawn in.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"

namespace zuv {
namespace {

struct TLaidOut {
  QStringList Families;
  qreal Width = 0;
};

// A line as Qt lays out each of its stretches of one format.
TLaidOut LayOut(const TRichEdit& pane, const QTextBlock& block) {
  TLaidOut out;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    QTextLayout layout(fragment.text(),
                       fragment.charFormat().font().resolve(pane.document()->defaultFont()));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    out.Width += line.naturalTextWidth();
    for (const QGlyphRun& run : layout.glyphRuns())
      if (!out.Families.contains(run.rawFont().familyName()))
        out.Families.push_back(run.rawFont().familyName());
  }
  return out;
}

// A line of Russian letters alone was said to take a proportional stand-in for a missing
// Courier New while a line holding ASCII kept the monospace: every line, in both modes, is
// drawn in the face the pane's font shows, so that the columns of a dictionary line up.
TEST(PaneFont, EveryLineIsDrawnInThePanesFont) {
  for (const bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain text" : "rich text");
    TRichEdit pane;
    pane.SetPlainText(plain);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    pane.SetFont(font);
    pane.SetText("ящерёнок\r\nёжик\r\n*рублёв*\r\nвсё?\r\n# ёлки\r\nabcdefgh");
    pane.FlushEdits();
    const QString face = QFontInfo(pane.document()->defaultFont()).family();
    qreal eightLetters = -1;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
      const std::string line = FromQString(block.text());
      const TLaidOut laidOut = LayOut(pane, block);
      EXPECT_EQ(laidOut.Families, QStringList{face}) << line;
      if (block.text().size() != 8) continue;
      if (eightLetters < 0) eightLetters = laidOut.Width;
      EXPECT_EQ(laidOut.Width, eightLetters) << line;
    }
  }
}

}  // namespace
}  // namespace zuv
