/*
 * Shows the font dialog's style names in Russian by passing each word, or pair of words, through
 * Qt's own QFontDatabase translations. RussianStyleName does the translating. A delegate applies
 * it to every list view of the dialog, and the read-only field is rewritten whenever its text
 * changes.
 */
#include "platform/FontStyleNames.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>

namespace zuv {

namespace {

// Qt's translations know a style's words by these names.
QString QtStyleWord(const QString& word) {
  if (word == QLatin1String("Regular") || word == QLatin1String("Book") ||
      word == QLatin1String("Roman"))
    return QStringLiteral("Normal");
  if (word == QLatin1String("Semi")) return QStringLiteral("Demi");
  return word;
}

QString Translated(const QString& words) {
  return QCoreApplication::translate("QFontDatabase", words.toUtf8().constData());
}

class TRussianStyleDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    return RussianStyleName(QStyledItemDelegate::displayText(value, locale));
  }
};

}  // namespace

QString RussianStyleName(const QString& style) {
  const QStringList words = style.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList russian;
  for (qsizetype i = 0; i < words.size(); ++i) {
    // Two words Qt names together (Demi Bold, Extra Light) before each word alone.
    if (i + 1 < words.size()) {
      // Only the first word is mapped to Qt's word. On a match both words are used up.
      const QString pair = QtStyleWord(words[i]) + QLatin1Char(' ') + words[i + 1];
      const QString text = Translated(pair);
      if (text != pair) {
        russian.push_back(text);
        ++i;
        continue;
      }
    }
    const QString word = QtStyleWord(words[i]);
    const QString text = Translated(word);
    // A single word with no translation leaves the whole name as it came, so a name is never half
    // translated.
    if (text == word) return style;
    russian.push_back(text);
  }
  // Only the first word keeps its capital.
  for (qsizetype i = 1; i < russian.size(); ++i)
    russian[i] = russian[i].toLower();
  return russian.isEmpty() ? style : russian.join(QLatin1Char(' '));
}

void ShowRussianStyleNames(QFontDialog& box) {
  for (QListView* list : box.findChildren<QListView*>())
    list->setItemDelegate(new TRussianStyleDelegate(list));
  // The field above the style list repeats the chosen name; the dialog only writes it.
  for (QLineEdit* field : box.findChildren<QLineEdit*>()) {
    if (!field->isReadOnly()) continue;
    // setText emits textChanged again, so the text is set only when the translation differs from
    // it.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
      const QString russian = RussianStyleName(text);
      if (russian != text) field->setText(russian);
    });
    // The field may already hold a name before the connection exists to see a change.
    field->setText(RussianStyleName(field->text()));
  }
}

}  // namespace zuv
