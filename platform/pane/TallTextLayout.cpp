/*
 * Lays out a QTextDocument as unwrapped lines of one height, one block per line, so a line's top
 * is its block number times the height. Only the blocks drawn or hit are laid out, by LayOut,
 * which stamps each block's user state with the current generation. documentChanged either clears
 * the changed blocks or bumps the generation to invalidate all of them. widest_ only grows as
 * lines are laid out, and each growth announces a new document size.
 */
#include "platform/pane/TallTextLayout.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/pane/LayoutLimit.h"

namespace zuv {

TTallTextLayout::TTallTextLayout(QTextDocument* document, int lineHeight)
    : QAbstractTextDocumentLayout(document), lineHeight_(std::max(lineHeight, 1)) {}

void TTallTextLayout::SetLineHeight(int height) {
  lineHeight_ = std::max(height, 1);
  // Reporting the whole character count as added takes documentChanged's whole-text branch, so
  // every block is laid out again under the new height.
  documentChanged(0, 0, document()->characterCount());
}

// No margin above the first line: the caret there is at the top, and so is the scroll.
double TTallTextLayout::Top(int blockNumber) const {
  return static_cast<double>(blockNumber) * lineHeight_;
}

void TTallTextLayout::LayOut(QTextBlock block) const {
  QTextLayout* layout = block.layout();
  // A block is skipped only if it has lines and was laid out under this generation; a block
  // cleared by documentChanged has no lines.
  if (layout->lineCount() > 0 && block.userState() == generation_) return;
  QTextOption option = document()->defaultTextOption();
  option.setWrapMode(QTextOption::NoWrap);
  layout->setTextOption(option);
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    // Each line sits at the block's own origin; its vertical place is added by Top only when
    // drawing.
    line.setLineWidth(kWidestLine);
    line.setPosition(QPointF(0, 0));
  }
  layout->endLayout();
  block.setUserState(generation_);
  const double width = layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
  if (width > widest_) {
    widest_ = width;
    // LayOut is const so that hitTest and blockBoundingRect can lay out lazily; the width and the
    // size signal are cache updates.
    auto* self = const_cast<TTallTextLayout*>(this);
    emit self->documentSizeChanged(documentSize());
  }
}

void TTallTextLayout::draw(QPainter* painter, const PaintContext& context) {
  const QTextDocument& doc = *document();
  const QSizeF size = documentSize();
  const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), size);
  const double margin = doc.documentMargin();
  const int count = doc.blockCount();
  // Example: with a height of 20, a clip from 45 to 130 draws blocks 2 to 6, both clamped to the
  // blocks that exist.
  const int first =
      std::clamp(static_cast<int>(std::floor(clip.top() / lineHeight_)), 0, count - 1);
  const int last =
      std::clamp(static_cast<int>(std::floor(clip.bottom() / lineHeight_)), 0, count - 1);
  const QVariant width = property("cursorWidth");
  const int cursorWidth = width.isValid() ? width.toInt() : 1;
  painter->setPen(context.palette.color(QPalette::Text));
  QTextBlock block = doc.findBlockByNumber(first);
  for (int n = first; n <= last && block.isValid(); ++n, block = block.next()) {
    LayOut(block);
    const int from = block.position();
    const int length = block.length();
    QList<QTextLayout::FormatRange> selections;
    for (const Selection& s : context.selections) {
      // Each selection is cut to this block's characters, relative to its start; one that misses
      // the block gives start >= end and is left out.
      const int start = std::max(s.cursor.selectionStart() - from, 0);
      const int end = std::min(s.cursor.selectionEnd() - from, length);
      if (start < end) selections.append({start, end - start, s.format});
    }
    // Places past Qt's fixed point are reached by moving the painter, in doubles.
    const QPointF at(margin, Top(n));
    painter->save();
    painter->translate(at);
    block.layout()->draw(painter, QPointF(0, 0), selections, clip.translated(-at));
    // The block's length counts its end, so a caret just after a line's last character is still
    // drawn on that line.
    if (context.cursorPosition >= from && context.cursorPosition < from + length)
      block.layout()->drawCursor(painter, QPointF(0, 0), context.cursorPosition - from,
                                 cursorWidth);
    painter->restore();
  }
}

int TTallTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
  const QTextDocument& doc = *document();
  const double margin = doc.documentMargin();
  const int n = static_cast<int>(std::floor(point.y() / lineHeight_));
  // With ExactHit, a point above the first line or below the last gives -1; otherwise the nearest
  // line is taken.
  if (accuracy == Qt::ExactHit && (n < 0 || n >= doc.blockCount())) return -1;
  const QTextBlock block = doc.findBlockByNumber(std::clamp(n, 0, doc.blockCount() - 1));
  LayOut(block);
  const QTextLine line = block.layout()->lineAt(0);
  const double x = point.x() - margin;
  if (accuracy == Qt::ExactHit && (x < 0 || x > line.naturalTextWidth())) return -1;
  return block.position() + line.xToCursor(x);
}

QSizeF TTallTextLayout::documentSize() const {
  const double margin = document()->documentMargin();
  // Width is the widest line laid out so far plus a margin on each side; height is all lines plus
  // one bottom margin.
  return {widest_ + 2 * margin, Top(document()->blockCount()) + margin};
}

QRectF TTallTextLayout::frameBoundingRect(QTextFrame*) const {
  return {QPointF(0, 0), documentSize()};
}

QRectF TTallTextLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid()) return {};
  LayOut(block);
  const double width =
      block.layout()->lineCount() > 0 ? block.layout()->lineAt(0).naturalTextWidth() : 0;
  return {document()->documentMargin(), Top(block.blockNumber()), width, double(lineHeight_)};
}

// The changed lines are laid out again when next shown; a change of the whole text (a font,
// the layout switched on again) reaches every line by the generation.
void TTallTextLayout::documentChanged(int from, int, int charsAdded) {
  const QTextDocument& doc = *document();
  // A change from 0 that adds at least the whole text is taken as a change of every line; widest_
  // restarts and grows again as lines are shown.
  if (from == 0 && charsAdded >= doc.characterCount()) {
    ++generation_;
    widest_ = 0;
  } else {
    // Blocks from the one holding from up to and including the one holding from + charsAdded are
    // cleared; the break comes after clearing that last one.
    const QTextBlock end = doc.findBlock(from + charsAdded);
    for (QTextBlock b = doc.findBlock(from); b.isValid(); b = b.next()) {
      b.clearLayout();
      if (b == end) break;
    }
  }
  emit documentSizeChanged(documentSize());
  emit update();
}

}  // namespace zuv
