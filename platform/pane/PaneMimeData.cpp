/*
 * Offers a copied rich text in three formats and builds each one only when asked for it.
 * retrieveData makes plain text, HTML or RTF from the stored runs on the first request and caches
 * the result in made_. Html inserts the runs into a scratch document whose default font is the
 * pane's font.
 */
#include "platform/pane/PaneMimeData.h"

#include <QTextCursor>
#include <QTextDocument>

#include "platform/files/Cp1251.h"
#include "platform/pane/QtFormat.h"
#include "platform/rtf/RtfWriter.h"

namespace zuv {

namespace {

const QString kPlain = QStringLiteral("text/plain");
const QString kHtml = QStringLiteral("text/html");

}  // namespace

TPaneMimeData::TPaneMimeData(TRichText text, const QFont& font)
    : text_(std::move(text)), font_(font) {}

const QString& TPaneMimeData::RtfFormat() {
  static const QString format = QStringLiteral("application/x-zuv-rtf");
  return format;
}

std::string TPaneMimeData::PlainText() const {
  std::string text;
  for (const TTextRun& run : text_.Runs)
    text += run.Text;
  return text;
}

QStringList TPaneMimeData::formats() const {
  return {kPlain, kHtml, RtfFormat()};
}

bool TPaneMimeData::hasFormat(const QString& format) const {
  return formats().contains(format);
}

QString TPaneMimeData::Html() const {
  QTextDocument document;
  document.setDefaultFont(font_);
  QTextCursor c(&document);
  for (const TTextRun& run : text_.Runs)
    c.insertText(ToQtText(run.Text), ToQtFormat(run.Format));
  return document.toHtml();
}

QVariant TPaneMimeData::retrieveData(const QString& format, QMetaType) const {
  // A format asked for before returns its cached value, so repeated requests build it once; an
  // unknown format caches an empty QVariant.
  const auto known = made_.constFind(format);
  if (known != made_.constEnd()) return *known;
  QVariant data;
  if (format == kPlain) {
    QString text = ToQtText(PlainText());
    // Any paragraph separator the conversion yields becomes a line feed in the plain text.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    data = text;
  } else if (format == kHtml) {
    data = Html();
  } else if (format == RtfFormat()) {
    const std::string rtf = WriteRtf(text_);
    data = QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size()));
  }
  made_.insert(format, data);
  return data;
}

}  // namespace zuv
