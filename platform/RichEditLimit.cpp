// How tall a text the pane lets Qt lay out (platform/LayoutLimit.h): the room for a new text,
// a font or an insertion, and the line mode that keeps wrapped lines below the limit.
#include <QFontMetricsF>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <map>
#include <tuple>

#include "core/LineBreaks.h"
#include "platform/QtFormat.h"
#include "platform/RichEdit.h"
#include "platform/WindowRoutines.h"

namespace zuv {

namespace {

TLineRoom UnwrappedRoom(int64_t lines, int64_t chars, int lineHeight, int charWidth) {
  return {LaidOutLinesBound(lines, chars, charWidth, kWidestLine), MostLinesOfHeight(lineHeight)};
}

}  // namespace

TRichEdit::TFontExtent TRichEdit::ExtentOf(const QFont& font) {
  // Qt lays a document's lines out with their leading: a line's height is the line spacing.
  const QFontMetricsF metrics(font);
  return {static_cast<int>(std::ceil(metrics.lineSpacing())),
          static_cast<int>(std::ceil(metrics.maxWidth()))};
}

TRichEdit::TFontExtent TRichEdit::ExtentOf(const QTextCharFormat& format) const {
  return ExtentOf(format.font().resolve(document()->defaultFont()));
}

TRichEdit::TFontExtent TRichEdit::ExtentOf(const TRichText& text) const {
  TFontExtent extent = ExtentOf(ToQtFormat(defaultFormat_));
  // A formatted text has few fonts in many runs.
  std::map<std::tuple<std::string, int, bool, bool>, bool> seen;
  for (const TTextRun& run : text.Runs) {
    const TCharFormat& f = run.Format;
    if (!seen.emplace(std::make_tuple(f.Name, f.Size, f.Bold, f.Italic), true).second) continue;
    const TFontExtent e = ExtentOf(ToQtFormat(f));
    extent.LineHeight = std::max(extent.LineHeight, e.LineHeight);
    extent.CharWidth = std::max(extent.CharWidth, e.CharWidth);
  }
  return extent;
}

void TRichEdit::Widen(const TFontExtent& extent) {
  extent_.LineHeight = std::max(extent_.LineHeight, extent.LineHeight);
  extent_.CharWidth = std::max(extent_.CharWidth, extent.CharWidth);
}

TLineRoom TRichEdit::RoomFor(std::string_view text) const {
  const TFontExtent e = ExtentOf(ToQtFormat(defaultFormat_));
  return UnwrappedRoom(CountLineBreaks(text) + 1, static_cast<int64_t>(text.size()), e.LineHeight,
                       e.CharWidth);
}

TLineRoom TRichEdit::RoomFor(const TRichText& text) const {
  int64_t breaks = 0;
  int64_t chars = 0;
  for (const TTextRun& run : text.Runs) {
    breaks += CountLineBreaks(run.Text);
    chars += static_cast<int64_t>(run.Text.size());
  }
  const TFontExtent e = ExtentOf(text);
  return UnwrappedRoom(breaks + 1, chars, e.LineHeight, e.CharWidth);
}

TLineRoom TRichEdit::RoomIn(const QFont& font) const {
  const TFontExtent e = ExtentOf(font);
  return UnwrappedRoom(document()->blockCount(), document()->characterCount(), e.LineHeight,
                       e.CharWidth);
}

bool TRichEdit::RoomForInsert(int from, int to, int64_t breaks, int64_t chars) const {
  const QTextDocument& doc = *document();
  const int64_t removed = doc.findBlock(to).blockNumber() - doc.findBlock(from).blockNumber();
  const TLineRoom room =
      UnwrappedRoom(doc.blockCount() - removed + breaks, doc.characterCount() + chars,
                    extent_.LineHeight, extent_.CharWidth);
  if (room.Fits()) return true;
  ShowError(CannotInsertMessage(room));
  return false;
}

bool TRichEdit::WrapFits(int64_t lines, int64_t chars) const {
  const int width = viewport()->width() - 2 * static_cast<int>(document()->documentMargin());
  return LaidOutLinesBound(lines, chars, extent_.CharWidth, width) <=
         MostLinesOfHeight(extent_.LineHeight);
}

void TRichEdit::SetLineMode(bool longLines, int64_t lines, int64_t chars) {
  const bool wrap = wordWrap_ && WrapFits(lines, chars);
  const LineWrapMode mode = wrap ? WidgetWidth : longLines || wordWrap_ ? FixedPixelWidth : NoWrap;
  if (mode == lineWrapMode()) return;
  if (blockOpen_) FlushEdits();  // Qt lays the document out again: the grouped edits go in first
  setLineWrapMode(mode);
}

void TRichEdit::SetLineMode(bool longLines) {
  SetLineMode(longLines, document()->blockCount(), document()->characterCount());
}

// A narrower pane wraps into more lines: the mode is decided before Qt lays them out.
void TRichEdit::resizeEvent(QResizeEvent* e) {
  if (wordWrap_) SetLineMode(true);
  QTextEdit::resizeEvent(e);
}

}  // namespace zuv
