// Showing and measuring in a question window, for any dialog or panel that puts a word to the
// user: the design font, the answer buttons, the context pane with the word in red, the
// widths of texts in the window's font and the focus on the proposed answer.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace zuv {

// "MS Sans Serif" at a design pixel height.
QFont AskFont(int pixelSize, bool bold = false);

// The six answer buttons of a question window (е, ё, always е, always ё, undo, stop) with
// their first captions, at their design geometries; property "Tag" is each one's place, 1 to
// 6. Undo starts disabled; Enter answers with the focused button, as Space does; a click
// gives the button's answer code.
void MakeAnswerButtons(QWidget* parent, const std::array<QPushButton**, 6>& buttons,
                       const std::array<QRect, 6>& geometries,
                       const std::function<void(int answer)>& give);
// The right-hand column of answers (always е, always ё, stop) at their design width, or as
// wide as the widest of their captions needs in the font in use.
void FitRightAnswerButtons(std::initializer_list<QPushButton*> column);
// Tab moves the focus through the widgets in this order.
void SetTabOrder(std::initializer_list<QWidget*> widgets);

// Width in pixels of a text as the hidden sample label shows it, in the label's font.
int SampleWidth(QLabel& sample, const QString& text);

// The focus on the е answer or on the ё answer, as the question proposes.
void FocusAnswer(bool focusYe, QPushButton& ye, QPushButton& zuv);

// A read-only line of context with a sunken border, no scroll bars and no word wrap; it
// takes the focus only from a click.
void SetupContextPane(QTextEdit& pane);
// The width a window needs for a window manager's title bar to show the title whole.
int TitleBarWidth(const QString& title);
// The dialog 18 pixels wider than the context, the pane contextWidth pixels inside its
// border and centred in the dialog; both wider when the dialog's title needs it.
void FitContextPane(QWidget& dialog, QTextEdit& pane, int contextWidth);
// The context centred on the given background, black, with the word's characters in red;
// nothing selected.
void ShowContext(QTextEdit& pane, std::string_view context, int wordOffset, int wordLength,
                 const QColor& background);

}  // namespace zuv
