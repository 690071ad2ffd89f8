// The whole text of a rich-edit pane as Qt text, with CR LF between its lines, so that
// positions in it are the pane's offsets. Kept until the pane's document changes: pressing
// "find next" over a large text converts nothing again.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>

class QTextDocument;

namespace zuv {

class TRichEdit;

class TPaneText {
 public:
  TPaneText() = default;
  ~TPaneText();
  TPaneText(const TPaneText&) = delete;
  TPaneText& operator=(const TPaneText&) = delete;

  // The pane's text now (the pane's waiting edits are put into its document first).
  const QString& Of(TRichEdit& pane);
  // Forgets the kept text.
  void Release();

 private:
  void Watch(QTextDocument* document);

  QPointer<QTextDocument> document_;
  QMetaObject::Connection changed_;
  bool stale_ = true;
  QString text_;
};

}  // namespace zuv
