#include "platform/window/StatusLine.h"

#include <QLabel>

#include "platform/files/FileName.h"

namespace zuv {

TStatusLine::TStatusLine(QWidget* parent) : QStatusBar(parent), label_(new QLabel(this)) {
  label_->setTextFormat(Qt::PlainText);
  // A long text (a long file name) is cut at the window's edge instead of widening it.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  addWidget(label_, 1);
}

std::string TStatusLine::SimpleText() const {
  return text_;
}

void TStatusLine::SetSimpleText(const std::string& text) {
  text_ = text;
  label_->setText(ToQStringWithNames(text));
}

}  // namespace zuv
