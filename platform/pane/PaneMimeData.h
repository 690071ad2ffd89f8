// What the pane puts on the clipboard or drags: the copied text in its own runs, which a paste
// in the program takes as they are, and the formats other programs read, each made only when
// one asks for it. Qt's own copy makes its HTML and OpenDocument text of the whole selection
// at the first request, and a paste of its HTML parses it again: hundreds of megabytes and
// seconds for a big text.
#pragma once

#include <QFont>
#include <QHash>
#include <QMimeData>
#include <string>

#include "platform/pane/RichText.h"

namespace zuv {

class TPaneMimeData : public QMimeData {
 public:
  // The pane's default font stands for the parts of a format the text leaves open.
  TPaneMimeData(TRichText text, const QFont& font);

  const TRichText& Text() const { return text_; }
  // Its characters alone.
  std::string PlainText() const;

  // The format of the RTF the program copies between its windows and its processes.
  static const QString& RtfFormat();

  QStringList formats() const override;
  bool hasFormat(const QString& format) const override;

 protected:
  QVariant retrieveData(const QString& format, QMetaType type) const override;

 private:
  QString Html() const;
  TRichText text_;
  QFont font_;
  mutable QHash<QString, QVariant> made_;
};

}  // namespace zuv
