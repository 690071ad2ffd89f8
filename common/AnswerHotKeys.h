// Hot keys of the answer buttons, shared by the question windows: a button's key is the
// character after the first "&" of its caption.
#pragma once

#include <QChar>
#include <QString>
#include <initializer_list>
#include <string_view>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace zuv {

// The character after the first "&"; a null character when there is none.
QChar HotKeyOf(const QString& caption);
// The caption with that character replaced; a caption without "&" stays as it is.
QString WithHotKey(const QString& caption, QChar key);
// The caption as a label shows it: each "&" marks the next character and is not drawn.
QString WithoutAccelMarks(const QString& caption);
// Sets the button's caption to the text followed by its hot key from hotKeys, chosen by the
// button's place among the answers (property "Tag", 1 for the first key); a place beyond
// the keys gets none.
void SetAnswerCaption(QPushButton& button, std::string_view text, std::string_view hotKeys);
// A key typed without Ctrl or Alt while a button has the focus clicks the enabled answer
// whose hot key it is (letter case ignored), as Alt with the key does anywhere; false when
// it clicked nothing.
bool ClickTypedHotKey(const QKeyEvent& event, const QWidget* focus,
                      std::initializer_list<QPushButton*> answers);

}  // namespace zuv
