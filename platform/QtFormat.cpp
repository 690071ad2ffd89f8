#include "platform/QtFormat.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "platform/Cp1251.h"

namespace zuv {

namespace {

// The face and size a format was given, in properties of the pane's own: it may be shown in
// others (platform/ShownFonts.h).
constexpr int kFontNameProperty = QTextFormat::UserProperty + 1;
constexpr int kFontSizeProperty = QTextFormat::UserProperty + 2;

}  // namespace

QColor ToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QTextCharFormat ToQtFormat(const TCharFormat& format, unsigned mask, const TShownFonts& shown) {
  QTextCharFormat f;
  // The automatic colour is a brush without style: Qt then paints with the palette's colour.
  if (mask & fmColor)
    f.setForeground(format.Color == clNone ? QBrush() : QBrush(ToQColor(format.Color)));
  if (mask & fmBackColor)
    f.setBackground(format.BackColor == clNone ? QBrush() : QBrush(ToQColor(format.BackColor)));
  if (mask & fmSize) {
    f.setFontPointSize(shown.Size(format.Size));
    f.setProperty(kFontSizeProperty, format.Size);
  }
  if (mask & fmName) {
    f.setFontFamilies(QStringList{ToQString(shown.Name(format.Name))});
    // Qt hashes a format's list of families by its type alone: formats that differ only in
    // their font all hash alike, and a text of thousands of fonts compared every new format
    // with all those before it as it was put in. The name as a string spreads them as well.
    f.setProperty(kFontNameProperty, ToQString(format.Name));
  }
  if (mask & fmBold) f.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
  if (mask & fmItalic) f.setFontItalic(format.Italic);
  if (mask & fmUnderline) f.setFontUnderline(format.Underline);
  if (mask & fmStrikeOut) f.setFontStrikeOut(format.StrikeOut);
  return f;
}

namespace {

int PointSize(const QFont& font) {
  if (font.pointSizeF() > 0) return static_cast<int>(std::lround(font.pointSizeF()));
  // A pixel size, at the 96 dots per inch the design's sizes assume.
  return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
}

}  // namespace

TCharFormat WithFont(TCharFormat format, const QFont& font) {
  format.Name = FromQString(font.family());
  format.Size = PointSize(font);
  format.Bold = font.weight() >= QFont::DemiBold;
  format.Italic = font.italic();
  format.Underline = font.underline();
  format.StrikeOut = font.strikeOut();
  return format;
}

TCharFormat FromQtFormat(const QTextCharFormat& format, const QFont& defaultFont,
                         TColor defaultColor) {
  TCharFormat out;
  out.Color = defaultColor;
  if (format.hasProperty(QTextFormat::ForegroundBrush)) {
    const QBrush brush = format.foreground();
    out.Color = brush.style() == Qt::NoBrush ? clNone : FromQColor(brush.color());
  }
  out.BackColor =
      format.background().style() == Qt::NoBrush ? clNone : FromQColor(format.background().color());
  out = WithFont(out, format.font().resolve(defaultFont));
  if (format.hasProperty(kFontNameProperty))
    out.Name = FromQString(format.stringProperty(kFontNameProperty));
  // A size Qt takes as none (zero or less) reads as the size drawn, as Qt's own does.
  if (format.hasProperty(kFontSizeProperty) && format.intProperty(kFontSizeProperty) > 0)
    out.Size = format.intProperty(kFontSizeProperty);
  return out;
}

TRichText RichTextOf(const QTextDocument& document, TColor defaultColor) {
  return RichTextOf(document, 0, document.characterCount() - 1, defaultColor);
}

TRichText RichTextOf(const QTextDocument& document, int from, int to, TColor defaultColor) {
  TRichText out;
  auto add = [&](std::string text, const QTextCharFormat& qtFormat) {
    const TCharFormat format = FromQtFormat(qtFormat, document.defaultFont(), defaultColor);
    if (!out.Runs.empty() && out.Runs.back().Format == format) {
      out.Runs.back().Text += text;
    } else {
      out.Runs.push_back({std::move(text), format});
    }
  };
  for (QTextBlock b = document.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
    // The break before the block.
    if (b.position() > from && b.position() - 1 < to) add("\r\n", b.charFormat());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int start = std::max(from, f.position());
      const int end = std::min(to, f.position() + f.length());
      if (start < end)
        add(FromQtLine(QStringView(f.text()).mid(start - f.position(), end - start)),
            f.charFormat());
    }
  }
  return out;
}

}  // namespace zuv
