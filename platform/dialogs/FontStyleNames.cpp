#include "platform/dialogs/FontStyleNames.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>

#include "platform/files/Cp1251.h"

namespace zuv {

namespace {

// Qt's translations know a style's words by these names.
QString QtStyleWord(const QString& word) {
  if (word == QLatin1String("Regular") || word == QLatin1String("Book") ||
      word == QLatin1String("Roman"))
    return QStringLiteral("Normal");
  if (word == QLatin1String("Semi")) return QStringLiteral("Demi");
  if (word == QLatin1String("Ultra")) return QStringLiteral("Extra");
  return word;
}

// The widths of a face, which Qt's translations lack.
struct TStyleWord {
  const char* Face;
  const char* Russian;
};
constexpr TStyleWord kWidthWords[] = {
    {"Condensed", "Узкий"},
    {"Semi Condensed", "Полуузкий"},
    {"Extra Condensed", "Сверхузкий"},
    {"Ultra Condensed", "Сверхузкий"},
    {"Expanded", "Широкий"},
    {"Semi Expanded", "Полуширокий"},
    {"Extra Expanded", "Сверхширокий"},
    {"Ultra Expanded", "Сверхширокий"},
};

// The face's words, or the same when there is no Russian for them.
QString Translated(const QString& face, const QString& qtWords) {
  for (const TStyleWord& w : kWidthWords)
    if (face == QLatin1String(w.Face)) return ToQString(w.Russian);
  return QCoreApplication::translate("QFontDatabase", qtWords.toUtf8().constData());
}

// ExtraLight, SemiBold: words run together as some faces write them.
QStringList StyleWords(const QString& style) {
  QStringList words;
  for (const QString& word : style.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    qsizetype start = 0;
    for (qsizetype i = 1; i < word.size(); ++i)
      if (word[i].isUpper() && word[i - 1].isLower()) {
        words.push_back(word.mid(start, i - start));
        start = i;
      }
    words.push_back(word.mid(start));
  }
  return words;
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
  const QStringList words = StyleWords(style);
  QStringList russian;
  for (qsizetype i = 0; i < words.size(); ++i) {
    // Two words named together (Demi Bold, Extra Light) before each word alone.
    if (i + 1 < words.size()) {
      const QString pair = QtStyleWord(words[i]) + QLatin1Char(' ') + words[i + 1];
      const QString text = Translated(words[i] + QLatin1Char(' ') + words[i + 1], pair);
      if (text != pair) {
        russian.push_back(text);
        ++i;
        continue;
      }
    }
    const QString word = QtStyleWord(words[i]);
    const QString text = Translated(words[i], word);
    if (text == word) return style;
    russian.push_back(text);
  }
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
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
      const QString russian = RussianStyleName(text);
      if (russian != text) field->setText(russian);
    });
    field->setText(RussianStyleName(field->text()));
  }
}

}  // namespace zuv
