/*
 * The pane's text is rebuilt only when its document has sent contentsChange since the last build.
 * The connection is made for each document and is dropped on Release, on a new document and in the
 * destructor.
 */
#include "common/PaneText.h"

#include <QTextBlock>
#include <QTextDocument>

#include "platform/pane/RichEdit.h"

namespace zuv {

TPaneText::~TPaneText() {
  QObject::disconnect(changed_);
}

void TPaneText::Watch(QTextDocument* document) {
  QObject::disconnect(changed_);
  document_ = document;
  // Any change of the document, text or format: a format change costs one needless rebuild.
  changed_ = QObject::connect(document, &QTextDocument::contentsChange, document,
                              [this](int, int, int) { stale_ = true; });
  stale_ = true;
}

const QString& TPaneText::Of(TRichEdit& pane) {
  pane.FlushEdits();
  QTextDocument* document = pane.document();
  if (document_ != document) Watch(document);
  if (!stale_) return text_;
  text_.clear();
  // characterCount already counts one separator per block, and blockCount adds room for the second
  // character of each CR LF.
  text_.reserve(document->characterCount() + document->blockCount());
  for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
    if (b != document->begin()) text_ += QStringLiteral("\r\n");
    text_ += b.text();
  }
  stale_ = false;
  return text_;
}

void TPaneText::Release() {
  QObject::disconnect(changed_);
  document_ = nullptr;
  text_ = QString();
  stale_ = true;
}

}  // namespace zuv
