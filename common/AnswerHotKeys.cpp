/*
 * Reads, replaces and strips the "&" hot-key marks of captions, and appends a numbered key to each
 * answer caption. It also lets a plain key press click the matching answer while a button has the
 * focus.
 */
#include "common/AnswerHotKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <string>

#include "platform/files/Cp1251.h"

namespace zuv {

QChar HotKeyOf(const QString& caption) {
  const qsizetype amp = caption.indexOf(u'&');
  // A trailing "&" has no character after it and yields a null QChar.
  return amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1] : QChar();
}

QString WithHotKey(const QString& caption, QChar key) {
  QString result = caption;
  const qsizetype amp = result.indexOf(u'&');
  if (amp >= 0 && amp + 1 < result.size()) result[amp + 1] = key;
  return result;
}

QString WithoutAccelMarks(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "&&" shows one "&".
    if (caption[i] == u'&' && ++i == caption.size()) break;
    shown += caption[i];
  }
  return shown;
}

void SetAnswerCaption(QPushButton& button, std::string_view text, std::string_view hotKeys) {
  std::string caption(text);
  // Tag 3 with hot keys "qwerty" picks 'e', and the caption gets " (&e)"; a button without a Tag
  // reads as 0 and gets no key.
  const int tag = button.property("Tag").toInt();
  // A hot-key string cut short by hand leaves the later buttons without a key.
  if (tag >= 1 && tag <= static_cast<int>(hotKeys.size()))
    caption += std::string(" (&") + hotKeys[tag - 1] + ")";
  button.setText(ToQString(caption));
}

bool ClickTypedHotKey(const QKeyEvent& event, const QWidget* focus,
                      std::initializer_list<QPushButton*> answers) {
  const QString text = event.text();
  // Ctrl or Alt combinations, non-printing keys and focus outside a button are left to the caller.
  if (!qobject_cast<const QPushButton*>(focus) || text.size() != 1 || !text[0].isPrint() ||
      (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  const QChar key = text[0];
  for (QPushButton* button : answers) {
    const QChar hotKey = HotKeyOf(button->text());
    if (!hotKey.isNull() && hotKey.toUpper() == key.toUpper() && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace zuv
