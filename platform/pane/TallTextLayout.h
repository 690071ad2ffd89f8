// The layout of a text too tall for Qt's own (platform/pane/LayoutLimit.h): every line is one
// block of one height, without wrap, so that a line's place follows from its number and only
// the lines shown are laid out. Places are kept in doubles, not in Qt's fixed point.
#pragma once

#include <QAbstractTextDocumentLayout>

namespace zuv {

class TTallTextLayout : public QAbstractTextDocumentLayout {
  Q_OBJECT

 public:
  TTallTextLayout(QTextDocument* document, int lineHeight);

  // Every line's height: that of the text's tallest font.
  void SetLineHeight(int height);

  void draw(QPainter* painter, const PaintContext& context) override;
  int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override;
  QRectF frameBoundingRect(QTextFrame* frame) const override;
  QRectF blockBoundingRect(const QTextBlock& block) const override;

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;

 private:
  double Top(int blockNumber) const;
  // Lays the block out unless it is laid out for the present fonts; widens the text.
  void LayOut(QTextBlock block) const;

  int lineHeight_;
  // A block laid out under another number (another font, a relayout of the whole text) is
  // laid out again: the number goes in the block's user state.
  int generation_ = 0;
  mutable double widest_ = 0;  // of the lines laid out so far
};

}  // namespace zuv
