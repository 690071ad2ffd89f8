// How tall a text the pane lets Qt lay out (platform/pane/LayoutLimit.h): the room for a new text,
// a font or an insertion, the pane's own layout for a text too tall for Qt's, and the line
// mode that keeps wrapped lines below Qt's limit.
#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "core/LineBreaks.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/QtFormat.h"
#include "platform/pane/RichEdit.h"
#include "platform/pane/TallTextLayout.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

// A tab, then every character a text of the pane can hold, on one line; but the code page's
// unused byte $98 (U+0098, a control character). No font has it: Qt looks for it in every
// fallback font, at a new size as much as all the rest of the line costs, and then draws the
// box of the font itself.
const QString& EveryCharacter() {
  static const QString all = [] {
    QString s(QLatin1Char('\t'));
    for (int byte = 0x20; byte <= 0xFF; ++byte)
      if (byte != 0x7F && byte != 0x98)
        s += QChar(Cp1251ToUnicode(static_cast<unsigned char>(byte)));
    return s;
  }();
  return all;
}

int64_t fontLayouts = 0;

int Ceil(double x) {
  return static_cast<int>(std::ceil(x));
}

}  // namespace

// Measured as Qt lays the characters out: a letter the font lacks is drawn in a fallback font,
// and its line takes that font's ascent, descent and leading, and its width. A tab at the
// start of a line reaches to the first tab stop, as far as any reaches.
TRichEdit::TFontExtent TRichEdit::ExtentOf(const QFont& font) {
  static QHash<QString, TFontExtent> measured;
  const auto known = measured.constFind(font.key());
  if (known != measured.constEnd()) return *known;
  ++fontLayouts;
  const QFontMetricsF metrics(font);
  QTextLayout layout(EveryCharacter(), font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLeadingIncluded(true);
  layout.endLayout();
  TFontExtent extent{std::max(metrics.ascent(), line.ascent()),
                     std::max(metrics.descent(), line.descent()),
                     std::max({metrics.leading(), line.leading(), 0.0}), Ceil(metrics.maxWidth()),
                     Ceil(line.cursorToX(1) - line.cursorToX(0))};
  std::vector<int> widths;
  for (int i = 1; i < EveryCharacter().size(); ++i) {
    widths.push_back(Ceil(line.cursorToX(i + 1) - line.cursorToX(i)));
    extent.CharWidth = std::max(extent.CharWidth, widths.back());
  }
  extent.Widths.fill(extent.CharWidth);
  for (int i = 1; i < EveryCharacter().size(); ++i)
    extent.Widths[static_cast<unsigned char>(UnicodeToCp1251(EveryCharacter()[i].unicode()))] =
        widths[i - 1];
  measured.insert(font.key(), extent);
  return extent;
}

int64_t TRichEdit::FontLayouts() {
  return fontLayouts;
}

int TRichEdit::TFontExtent::LineHeight() const {
  return Ceil(Ascent + Descent + Leading);
}

void TRichEdit::TFontExtent::Widen(const TFontExtent& other) {
  Ascent = std::max(Ascent, other.Ascent);
  Descent = std::max(Descent, other.Descent);
  Leading = std::max(Leading, other.Leading);
  CharWidth = std::max(CharWidth, other.CharWidth);
  TabWidth = std::max(TabWidth, other.TabWidth);
  for (size_t i = 0; i < Widths.size(); ++i)
    Widths[i] = std::max(Widths[i], other.Widths[i]);
}

TRichEdit::TFontExtent TRichEdit::ExtentOf(const QTextCharFormat& format) const {
  return ExtentOf(format.font().resolve(document()->defaultFont()));
}

// Each font is measured by laying a line out in it, some 0.3 ms or more for a font Qt has not
// loaded yet, and Qt then lays the text out in all of them again: a text of thousands of
// fonts took tens of seconds to measure alone. Past a few hundred fonts the text is measured
// by the fonts of the machine instead, which none of its fonts passes.
TRichEdit::TFontExtent TRichEdit::ExtentOf(const TRichText& text, const TShownFonts& shown) const {
  TFontExtent extent = ExtentOf(ToQtFormat(defaultFormat_, fmAll, shown));
  // A formatted text has few fonts in many runs.
  std::set<std::tuple<std::string, int, bool, bool>> fonts;
  int largest = defaultFormat_.Size;
  for (const TTextRun& run : text.Runs) {
    const TCharFormat& f = run.Format;
    if (fonts.size() <= kMostFontsMeasured) fonts.emplace(f.Name, f.Size, f.Bold, f.Italic);
    largest = std::max(largest, f.Size);
  }
  if (fonts.size() > kMostFontsMeasured) {
    extent.Widen(ExtentOfAnyFont(largest));
    return extent;
  }
  for (const auto& [name, size, bold, italic] : fonts) {
    TCharFormat f = defaultFormat_;
    f.Name = name;
    f.Size = size;
    f.Bold = bold;
    f.Italic = italic;
    extent.Widen(ExtentOf(ToQtFormat(f, fmAll, shown)));
  }
  return extent;
}

// Every font Qt may draw a text in is one of the machine's, or one of their fallbacks for a
// letter the font lacks, which are the machine's as well; and Qt scales a font's extent with
// its size, each of them rounded to a pixel. A font may be drawn bigger than a small size (a
// bitmap font at its smallest): sizes below kSmallestScaled count as that.
TRichEdit::TFontExtent TRichEdit::ExtentOfAnyFont(int points) {
  constexpr int kMeasuredPoints = 72;
  constexpr int kSmallestScaled = 18;
  static const TFontExtent most = [] {
    QList<QFont> fonts;
    for (const QString& family : QFontDatabase::families())
      fonts.append(QFont(family));
    fonts.append(QFont());  // Qt's default: a measure even were the machine to list no family
    TFontExtent extent;
    for (QFont font : fonts)
      for (const bool bold : {false, true})
        for (const bool italic : {false, true}) {
          font.setPointSize(kMeasuredPoints);
          font.setBold(bold);
          font.setItalic(italic);
          extent.Widen(ExtentOf(font));
        }
    return extent;
  }();
  const double scale = std::max(points, kSmallestScaled) / double{kMeasuredPoints};
  // A pixel for each rounding: of the size, and of the extent.
  TFontExtent extent{most.Ascent * scale + 2, most.Descent * scale + 2, most.Leading * scale + 2,
                     Ceil(most.CharWidth * scale) + 2, most.TabWidth};
  extent.Widths.fill(extent.CharWidth);
  return extent;
}

// A text without long lines may take the pane's own layout once Qt's cannot hold it.
TLineRoom TRichEdit::RoomOf(const TTextShape& shape, const TFontExtent& extent) {
  const int height = extent.LineHeight();
  return {LaidOutLinesBound(shape, extent.CharWidth, extent.TabWidth, kWidestLine),
          MostLinesOfHeight(height, shape.LongLines ? kTallestLayout : kTallestOwnLayout),
          shape.LongestLine, shape.Lines - (shape.EndsInBreak ? 1 : 0),
          shape.LongLines && shape.Lines <= MostLinesOfHeight(height, kTallestOwnLayout)};
}

bool TRichEdit::NeedsOwnLayout(const TTextShape& shape, const TFontExtent& extent) {
  return RoomOf(shape, extent).Lines > MostLinesOfHeight(extent.LineHeight());
}

TLineRoom TRichEdit::RoomFor(std::string_view text) const {
  return RoomOf(ShapeOf(text), ExtentOf(ToQtFormat(defaultFormat_)));
}

TLineRoom TRichEdit::RoomFor(const TRichText& text) const {
  // A text measured font by font has too few fonts to be shown in others.
  return RoomOf(ShapeOf(text), ExtentOf(text, TShownFonts()));
}

// A text without long lines goes over to the pane's own layout when the font takes it past
// Qt's (SetFont).
TLineRoom TRichEdit::RoomIn(const QFont& font) const {
  TTextShape shape = ShapeOfDocument();
  const TLineRoom room = RoomOf(shape, ExtentOf(font));
  if (room.Fits() || tall_ || HasLongLineInDocument()) return room;
  shape.LongLines = false;
  return RoomOf(shape, ExtentOf(font));
}

TTextShape TRichEdit::ShapeOfDocument() const {
  // Qt's layout holds only what fits it; the pane's own, no long line.
  const QTextDocument& doc = *document();
  return {doc.blockCount(),
          doc.characterCount(),
          !tall_,
          tabs_,
          0,
          0,
          longestWord_,
          0,
          0,
          doc.blockCount() > 1 && doc.lastBlock().length() <= 1};
}

bool TRichEdit::RoomForInsert(int from, int to, const TTextShape& inserted) {
  const QTextDocument& doc = *document();
  const QTextBlock first = doc.findBlock(from);
  const QTextBlock last = doc.findBlock(to);
  TTextShape shape = ShapeOfDocument();
  shape.Lines += inserted.Lines - 1 - (last.blockNumber() - first.blockNumber());
  shape.Chars += inserted.Chars;
  shape.Tabs += inserted.Tabs;
  // The inserted lines join what stays of the lines at either end: at most this long. An
  // insertion that leaves no line longer than these were (a line break) is no longer refused
  // for length.
  const int64_t before = from - first.position();
  const int64_t after = last.position() + last.length() - 1 - to;
  const int64_t joined =
      inserted.LongestLine + (inserted.Lines == 1 ? before + after : std::max(before, after));
  if (joined > std::max(first.length(), last.length()) - 1) shape.LongestLine = joined;
  if (after == 0 && !last.next().isValid()) shape.EndsInBreak = inserted.EndsInBreak;
  // The pane's own layout draws a line whole, unbroken: a long line takes the text back to
  // Qt's layout, and is refused while the text is too tall for it.
  const bool longLineInOwn = tall_ && inserted.LongLines;
  if (longLineInOwn) shape.LongLines = true;
  if (RoomOf(shape, extent_).Fits()) {
    if (longLineInOwn) MoveToLayout(false);
    return true;
  }
  // A text without long lines, with an insertion of none, may go over to the pane's layout.
  shape.LongLines = inserted.LongLines || (!tall_ && HasLongLineInDocument());
  const TLineRoom room = RoomOf(shape, extent_);
  if (!tall_ && room.Fits()) {
    MoveToLayout(true);
    return true;
  }
  ShowError(CannotInsertMessage(room));
  return false;
}

bool TRichEdit::HasLongLineInDocument() const {
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    if (b.length() > kLongLine) return true;
  return false;
}

void TRichEdit::MoveToLayout(bool own) {
  FlushEdits();
  const int x = horizontalScrollBar()->value();
  const int y = verticalScrollBar()->value();
  if (own) {
    // The document takes the pane's own layout: its text, formats, selection and modified
    // mark stay as they are, and nothing is copied or laid out by Qt.
    UseOwnLayout(true);
    SetLineMode(false);
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    return;
  }
  const int start = SelStart();
  const int length = SelLength();
  const bool backwards = sel_.position() < sel_.anchor();
  const bool modified = modified_;
  PutRichText(RichText(), false);
  modified_ = modified;
  SetSelStart(backwards ? start + length : start);
  SetSelLength(backwards ? -length : length);
  Flush(true);  // the widget's cursor is the user's again
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
}

// The text is put in again whole: a big one waits for word wrap to be asked for. Half of Qt's
// height keeps a text edited near it from going back and forth.
void TRichEdit::MoveBackWhenIdle() {
  constexpr int64_t kMovedWhenIdle = 300000;
  const TTextShape shape = ShapeOfDocument();
  if (!tall_ || shape.Chars > kMovedWhenIdle ||
      RoomOf(shape, extent_).Lines > MostLinesOfHeight(extent_.LineHeight()) / 2)
    return;
  MoveToLayout(false);
}

// --- the pane's own layout ------------------------------------------------------------------

void TRichEdit::SetUpDocument(QTextDocument* doc) {
  doc->setUndoRedoEnabled(false);
  // Left to right, as the control: Qt then needs no scan of a line to find its direction.
  QTextOption option = doc->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  doc->setDefaultTextOption(option);
  // The document put aside when the pane changes layouts is emptied: no change of the pane.
  connect(doc, &QTextDocument::contentsChange, this, [this, doc](int from, int, int added) {
    // An edit adds at most a row for each character it puts in, and one where it joins lines.
    wrapCount_.Slack += 2 * (int64_t{added} + 1);
    if (doc == document()) OnLinesChanged(from, added);
  });
  connect(doc, &QTextDocument::contentsChanged, this, [this, doc] {
    if (doc == document()) OnUserContentsChange();
  });
  // After the widget's own answer to the new size.
  connect(
      doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
      [this, doc] {
        if (doc == document()) FitWidthToLines();
      },
      Qt::QueuedConnection);
}

// The pane's own layout takes the document shown, in place of Qt's; Qt's layout cannot be
// given back to a document once replaced, so a new document waits for it, and the text goes
// back to Qt's layout in that one.
void TRichEdit::UseOwnLayout(bool own) {
  if (own == tall_) return;
  QTextDocument* old = document();
  if (own) {
    flushing_ = true;  // the document's text does not change
    tallLayout_ = new TTallTextLayout(old, extent_.LineHeight());
    old->setDocumentLayout(tallLayout_);  // Qt's goes, with the lines it laid out
    flushing_ = false;
    delete tallDocument_;  // emptied when the text last went back to Qt's layout
    tallDocument_ = old;
    qtDocument_ = new QTextDocument(this);
    qtDocument_->setDefaultFont(old->defaultFont());
    SetUpDocument(qtDocument_);
    tall_ = true;
    DropCaches();
    return;
  }
  QTextDocument* doc = qtDocument_;
  doc->setDefaultFont(old->defaultFont());
  tall_ = false;
  flushing_ = true;  // the widget's cursor moves to the new document: no move of the user's
  setDocument(doc);
  old->clear();  // its text's memory goes back
  flushing_ = false;
  sel_ = QTextCursor(doc);
  DropCaches();
}

void TRichEdit::Widen(const TFontExtent& extent) {
  extent_.Widen(extent);
  if (tall_) tallLayout_->SetLineHeight(extent_.LineHeight());
}

int64_t TRichEdit::JoinedWord(int from, int to, const TTextShape& inserted) const {
  const QTextDocument& doc = *document();
  const auto letters = [&doc](int p, int step) {
    int64_t n = 0;
    for (; n <= kLongestWrappedWord; ++n, p += step) {
      const QChar c = doc.characterAt(p);  // none outside the text
      if (c.isNull() || c == u' ' || c == u'\t' || c == QChar::ParagraphSeparator) break;
    }
    return n;
  };
  const int64_t before = letters(from - 1, -1);
  const int64_t after = letters(to, 1);
  if (inserted.FirstWord == inserted.Chars) return before + inserted.Chars + after;
  return std::max({inserted.LongestWord, before + inserted.FirstWord, inserted.LastWord + after});
}

bool TRichEdit::WrapFits(const TTextShape& shape) const {
  if (shape.LongestWord > kLongestWrappedWord) return false;
  // A vertical scroll bar still to come narrows the lines.
  const int bar = verticalScrollBar()->isVisible()
                      ? 0
                      : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int width = viewport()->width() - bar - 2 * static_cast<int>(document()->documentMargin());
  const int64_t most = MostLinesOfHeight(extent_.LineHeight());
  if (LaidOutLinesBound(shape, extent_.CharWidth, extent_.TabWidth, width) <= most) return true;
  // The bound counts every character as wide as the widest, every row half full: counted line
  // by line the rows are fewer. What an edit is about to insert counts a row for each of its
  // characters and lines.
  if (replacing_ || tall_) return false;
  const QTextDocument& doc = *document();
  const int64_t inserted = std::max<int64_t>(shape.Chars - (doc.characterCount() - 1), 0) +
                           std::max<int64_t>(shape.Lines - doc.blockCount(), 0);
  return WrappedRowsOfDocument(width, most - 2 * inserted) + 2 * inserted <= most;
}

int64_t TRichEdit::WrappedRowsOfDocument(int width, int64_t most) const {
  TWrapCount& kept = wrapCount_;
  if (kept.Width == width && kept.Widths == extent_.Widths && kept.Rows + kept.Slack <= most)
    return kept.Rows + kept.Slack;
  // A character outside the code page may be drawn in a wider fallback font.
  const int other = 2 * extent_.CharWidth;
  TWrappedRows rows(width);
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    const QString text = b.text();
    QChar before;  // the last character but blanks
    for (const QChar c : text) {
      if (c == u' ') {
        rows.Blank(extent_.Widths[' ']);
        continue;
      }
      // Qt lets spaces at a break hang past the row, not tabs, which go on to their stops.
      if (c == u'\t') {
        rows.Letter(extent_.TabWidth, false);
        before = c;
        continue;
      }
      const unsigned char byte = static_cast<unsigned char>(UnicodeToCp1251(c.unicode()));
      // The Unicode rules let a row begin after blanks with a letter or a digit, unless they
      // follow an opening bracket; before punctuation they may not.
      rows.Letter(byte == '?' && c != u'?' ? other : extent_.Widths[byte],
                  c.isLetterOrNumber() && before.category() != QChar::Punctuation_Open);
      before = c;
    }
    rows.EndLine();
  }
  kept = {width, extent_.Widths, rows.Rows(), 0};
  return kept.Rows;
}

void TRichEdit::SetLineMode(const TTextShape& shape) {
  // The pane's own layout has no wrap and no long lines.
  const bool wrap = wordWrap_ && !tall_ && WrapFits(shape);
  const LineWrapMode mode = wrap                           ? WidgetWidth
                            : tall_                        ? NoWrap
                            : shape.LongLines || wordWrap_ ? FixedPixelWidth
                                                           : NoWrap;
  if (mode == lineWrapMode()) return;
  if (blockOpen_) FlushEdits();  // Qt lays the document out again: the grouped edits go in first
  setLineWrapMode(mode);
}

void TRichEdit::SetLineMode(bool longLines) {
  TTextShape shape = ShapeOfDocument();
  shape.LongLines = longLines;
  SetLineMode(shape);
}

namespace {

// Lines made for the block's text as it is now: an edited block keeps its old lines until Qt
// lays it out again.
bool LaidOut(const QTextBlock& block) {
  const QTextLayout* layout = block.layout();
  if (!layout || layout->lineCount() == 0) return false;
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  return last.textStart() + last.textLength() >= block.length() - 1;
}

}  // namespace

// Qt lays a text out from its top: nothing is looked at before it reaches the last line, and
// until then, or in another line mode, the range is Qt's own.
void TRichEdit::FitWidthToLines() {
  QScrollBar& bar = *horizontalScrollBar();
  if (bar.maximum() != fittedMost_) qtMost_ = bar.maximum();
  fittedMost_ = qtMost_;
  const QTextDocument& doc = *document();
  if (lineWrapMode() == FixedPixelWidth && !tall_ && !blockOpen_ && LaidOut(doc.lastBlock())) {
    qreal widest = 0;
    bool all = true;
    for (QTextBlock b = doc.begin(); b.isValid() && all; b = b.next()) {
      all = LaidOut(b);
      const QTextLayout& layout = *b.layout();
      for (int i = 0; all && i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        widest = std::max(widest, line.x() + line.naturalTextWidth());
      }
    }
    const int most = Ceil(widest + 2 * doc.documentMargin()) - viewport()->width();
    if (all) fittedMost_ = std::clamp(most, 0, qtMost_);
  }
  if (bar.maximum() != fittedMost_) bar.setMaximum(fittedMost_);
}

// A narrower pane wraps into more lines: the mode is decided before Qt lays them out.
void TRichEdit::resizeEvent(QResizeEvent* e) {
  if (wordWrap_) SetLineMode(true);
  QTextEdit::resizeEvent(e);
}

}  // namespace zuv
