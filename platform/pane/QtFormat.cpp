#include "platform/pane/QtFormat.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "platform/files/Cp1251.h"

namespace zuv {

namespace {

// The face and size a format was given, in properties of the pane's own: it may be shown in
// others (platform/pane/ShownFonts.h).
constexpr int kFontNameProperty = QTextFormat::UserProperty + 1;
constexpr int kFontSizeProperty = QTextFormat::UserProperty + 2;
// A raise in half-points as given: Qt's is a share of the font's size.
constexpr int kRaiseProperty = QTextFormat::UserProperty + 3;

// Twips in Qt's lengths, pixels at 96 dots per inch; exact both ways.
constexpr double kTwipsPerPixel = 15.0;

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
  if (mask & fmPosition) {
    f.setVerticalAlignment(format.Script == TScript::Super ? QTextCharFormat::AlignSuperScript
                           : format.Script == TScript::Sub ? QTextCharFormat::AlignSubScript
                                                           : QTextCharFormat::AlignNormal);
    f.setProperty(kRaiseProperty, format.Raise);
    f.setBaselineOffset(format.Raise * 50.0 / std::max(format.Size, 1));
  }
  return f;
}

QTextBlockFormat ToQtBlockFormat(const TParaFormat& format) {
  QTextBlockFormat f;
  static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                  Qt::AlignJustify};
  f.setAlignment(kAlignments[static_cast<int>(format.Align)]);
  f.setLeftMargin(format.LeftIndent / kTwipsPerPixel);
  f.setRightMargin(format.RightIndent / kTwipsPerPixel);
  f.setTextIndent(format.FirstIndent / kTwipsPerPixel);
  f.setTopMargin(format.SpaceBefore / kTwipsPerPixel);
  f.setBottomMargin(format.SpaceAfter / kTwipsPerPixel);
  if (format.LineMultiple && format.LineSpacing > 0)
    f.setLineHeight(format.LineSpacing * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
  else if (format.LineSpacing > 0)
    f.setLineHeight(format.LineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
  else if (format.LineSpacing < 0)
    f.setLineHeight(-format.LineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
  return f;
}

namespace {

int Twips(double pixels) {
  return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

}  // namespace

TParaFormat FromQtBlockFormat(const QTextBlockFormat& format) {
  TParaFormat out;
  const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
  if (align & Qt::AlignHCenter)
    out.Align = TAlign::Center;
  else if (align & Qt::AlignJustify)
    out.Align = TAlign::Justify;
  else if (align & (Qt::AlignRight | Qt::AlignTrailing))
    out.Align = TAlign::Right;
  out.LeftIndent = Twips(format.leftMargin());
  out.RightIndent = Twips(format.rightMargin());
  out.FirstIndent = Twips(format.textIndent());
  out.SpaceBefore = Twips(format.topMargin());
  out.SpaceAfter = Twips(format.bottomMargin());
  switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      out.LineSpacing = static_cast<int>(std::lround(format.lineHeight() * 240 / 100));
      out.LineMultiple = out.LineSpacing != 240;  // 100% is single spacing
      if (!out.LineMultiple) out.LineSpacing = 0;
      break;
    case QTextBlockFormat::MinimumHeight:
      out.LineSpacing = Twips(format.lineHeight());
      break;
    case QTextBlockFormat::FixedHeight:
      out.LineSpacing = -Twips(format.lineHeight());
      break;
    default:
      break;
  }
  return out;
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
  if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
    out.Script = TScript::Super;
  else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
    out.Script = TScript::Sub;
  out.Raise = format.intProperty(kRaiseProperty);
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
  const TParaFormat plain;
  size_t line = 0;
  for (QTextBlock b = document.findBlock(from); b.isValid() && b.position() <= to;
       b = b.next(), ++line) {
    // The break before the block.
    if (b.position() > from && b.position() - 1 < to) add("\r\n", b.charFormat());
    if (TParaFormat format = FromQtBlockFormat(b.blockFormat()); !(format == plain))
      out.Paragraphs.push_back({line, format});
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
