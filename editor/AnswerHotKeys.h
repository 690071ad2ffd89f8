// Hot keys of the answer buttons, shared by the question dialog and the docked panel: a
// button's key is the character after the first "&" of its caption.
#pragma once

#include <QChar>
#include <QString>
#include <initializer_list>

class QPushButton;

namespace zuv {

// The character after the first "&"; a null character when there is none.
QChar HotKeyOf(const QString& caption);
// The caption with that character replaced; a caption without "&" stays as it is.
QString WithHotKey(const QString& caption, QChar key);
// The caption as a label shows it: each "&" marks the next character and is not drawn.
QString WithoutAccelMarks(const QString& caption);
// Clicks the first enabled button whose hot key is the key, letter case ignored.
bool ClickButtonOfHotKey(std::initializer_list<QPushButton*> buttons, QChar key);

}  // namespace zuv
