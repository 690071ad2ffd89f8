// The question dialog: its layout arithmetic, captions and colours, and every way to answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>

#include "common/AskWindow.h"
#include "core/LetterChoice.h"
#include "editor/AskForm.h"
#include "editor/WindowSettings.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/QtFormat.h"

namespace zuv {
namespace {

// WordOffset 2 and WordLength 3 mark "все" inside the default context "и все будет", at characters
// 2 to 4.
TQuestion Question(const std::string& context = "и все будет") {
  TQuestion q;
  q.YeText = "все";
  q.ZuvText = "всё";
  q.Context = context;
  q.WordOffset = 2;
  q.WordLength = 3;
  return q;
}

class AskFormTest : public ::testing::Test {
 protected:
  // ButtonHotKeys is a global that some tests overwrite ("WWWW", "Q2"). Resetting it in each test
  // keeps captions from leaking from one test into the next.
  AskFormTest() { ButtonHotKeys = kDefaultButtonHotKeys; }

  // Shows the dialog for the question; the tests then answer it by events.
  void Show(const TQuestion& q, bool undoEnabled = false) {
    // Set before setup and show, so the undo cases find undo already allowed when the dialog
    // appears.
    form.UndoEnabled = undoEnabled;
    SetupAskForm(form, q, "Откат");
    form.show();
    // The form must be the active window, or the key clicks of the answer cases would not reach
    // it.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // The contents rect excludes the frame, so this is the text area that the 365-pixel minimum
  // applies to.
  int ContextClientWidth() const { return form.reContext->contentsRect().width(); }
  std::string Caption(const QPushButton* b) const { return FromQString(b->text()); }
  QColor ColorAt(int offset) const {
    QTextCursor c(form.reContext->document());
    // A cursor's charFormat describes the character before its position. Reading at offset+1
    // therefore gives character `offset` itself; for example, ColorAt(2) reads position 3, the
    // first letter of "все".
    c.setPosition(offset + 1);
    return c.charFormat().foreground().color();
  }

  TAskForm form;
};

TEST_F(AskFormTest, AShortContextGivesTheMinimumWidths) {
  Show(Question());
  // With the minimum client width of 365, the editor is 369 wide (365 plus 4 for its frame) at x
  // 7, and the dialog is 383 (365 + 18). Each button row spans those 369 pixels with a 5-pixel
  // gap.
  EXPECT_EQ(ContextClientWidth(), 365);
  EXPECT_EQ(form.width(), 383);
  EXPECT_EQ(form.height(), 115);
  EXPECT_EQ(form.reContext->x(), 7);
  EXPECT_EQ(form.reContext->width(), 369);
  EXPECT_EQ(form.bYe->x(), 7);
  EXPECT_EQ(form.bYe->width(), 369 - form.bYeAll->width() - 5);
  EXPECT_EQ(form.bYeAll->x(), 7 + form.bYe->width() + 5);
  EXPECT_EQ(form.bCancel->x() + form.bCancel->width(), 7 + 369);
}

TEST_F(AskFormTest, ALongContextWidensTheDialogAroundIt) {
  const std::string context(120, 'w');
  // Text width plus 3 is the client width the long context needs. 120 'w' characters push it past
  // the 365 minimum, so the dialog must grow.
  const int w = form.GetTextWidth(context) + 3;
  ASSERT_GT(w, 365);
  Show(Question(context));
  EXPECT_EQ(ContextClientWidth(), w);
  EXPECT_EQ(form.width(), w + 18);
  // In every row, the wide button starts at the editor's left edge and the right button sits 5
  // pixels after it, so the pair spans the editor's width.
  for (auto [wide, right] :
       {std::pair{form.bYe, form.bYeAll}, {form.bZuv, form.bZuvAll}, {form.bUndo, form.bCancel}}) {
    EXPECT_EQ(wide->x(), form.reContext->x());
    EXPECT_EQ(wide->width(), form.reContext->width() - right->width() - 5);
    EXPECT_EQ(right->x(), wide->x() + wide->width() + 5);
  }
}

// A window manager cut a title wider than the window; the title is why the user is asked.
TEST_F(AskFormTest, EachTitleFitsItsWindow) {
  // Flag 0 sets none of the flags, and 1 to 3 set one each, giving the four possible titles.
  for (int flag = 0; flag < 4; ++flag) {
    TQuestion q = Question();
    q.ProbablyYe = flag == 1;
    q.ProbablyZuv = flag == 2;
    q.StrangeZuv = flag == 3;
    Show(q);
    EXPECT_GE(form.width(), TitleBarWidth(form.windowTitle())) << FromQString(form.windowTitle());
    form.close();
  }
}

// Each caption fits its button in the font in use, which may be wider than the design's;
// the three right-hand buttons stay one column.
TEST_F(AskFormTest, EveryCaptionFitsItsButton) {
  // Wide hot-key letters widen every caption, so each button must grow to its size hint rather
  // than keep its designed width.
  ButtonHotKeys = "WWWW";
  Show(Question());
  for (QPushButton* b : {form.bYe, form.bZuv, form.bYeAll, form.bZuvAll, form.bUndo, form.bCancel})
    EXPECT_GE(b->width(), b->sizeHint().width()) << Caption(b);
  // Cancel is at least 85 pixels wide. The two "Always" buttons take its width so that the
  // right-hand column lines up.
  EXPECT_GE(form.bCancel->width(), 85);
  for (QPushButton* b : {form.bYeAll, form.bZuvAll})
    EXPECT_EQ(b->width(), form.bCancel->width());
  EXPECT_EQ(form.bCancel->x() + form.bCancel->width(),
            form.reContext->x() + form.reContext->width());
}

TEST_F(AskFormTest, CaptionsFollowTheFlagsAndTheHotKeys) {
  struct Case {
    bool probablyYe, strangeZuv, probablyZuv, noAlways;
    const char* caption;
    bool always;
  };
  // In these cases, StrangeZuv with ProbablyYe wins the title over ProbablyYe alone. The "Always"
  // buttons are disabled whenever ProbablyYe or NoAlways is set. The editor background takes the
  // given colour exactly when ProbablyYe is set.
  const Case cases[] = {
      {true, true, false, false, "Странное расположение \"Ё\"", false},
      {true, false, false, false, "Вероятно, здесь должна быть \"Е\"", false},
      {false, false, true, false, "Вероятно, здесь должна быть \"Ё\"", true},
      {false, false, true, true, "Вероятно, здесь должна быть \"Ё\"", false},
      {false, false, false, false, "Выберите верный вариант", true},
  };
  for (const Case& c : cases) {
    TQuestion q = Question();
    q.ProbablyYe = c.probablyYe;
    q.StrangeZuv = c.strangeZuv;
    q.ProbablyZuv = c.probablyZuv;
    q.NoAlways = c.noAlways;
    // Called without show: setup alone sets the title, which buttons are enabled, and the colours.
    SetupAskForm(form, q, "Откат");
    EXPECT_EQ(FromQString(form.windowTitle()), c.caption);
    EXPECT_EQ(form.bYeAll->isEnabled(), c.always) << c.caption;
    EXPECT_EQ(form.bZuvAll->isEnabled(), c.always) << c.caption;
    const QColor back = form.reContext->palette().color(QPalette::Base);
    EXPECT_EQ(back == ToQColor(0xD0D0FF), c.probablyYe) << c.caption;
  }
  // The default keys go, in order, to bYe, bZuv, bYeAll and bZuvAll as "(&key)" suffixes.
  EXPECT_EQ(Caption(form.bYe), "все (&1)");
  EXPECT_EQ(Caption(form.bZuv), "всё (&2)");
  EXPECT_EQ(Caption(form.bYeAll), "Всегда Е (&3)");
  EXPECT_EQ(Caption(form.bZuvAll), "Всегда Ё (&4)");
  ButtonHotKeys = "Q2";  // cut short by hand in the settings file
  SetupAskForm(form, Question(), "Откат \"все -> всё\"");
  EXPECT_EQ(Caption(form.bYe), "все (&Q)");
  // With only two keys, the third button gets none and its caption drops the suffix altogether.
  EXPECT_EQ(Caption(form.bYeAll), "Всегда Е");
  // The undo caption is the third argument, taken as it is.
  EXPECT_EQ(Caption(form.bUndo), "Откат \"все -> всё\"");
}

TEST_F(AskFormTest, OnlyTheWordIsRed) {
  Show(Question());
  EXPECT_EQ(FromQString(form.reContext->toPlainText()), "и все будет");
  // Of the 11 characters, only those at 2 to 4, the word, are red; the rest are black.
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(ColorAt(i), i >= 2 && i < 5 ? QColor(Qt::red) : QColor(Qt::black)) << i;
}

TEST_F(AskFormTest, TheFocusedAnswerFollowsFocusYe) {
  TQuestion q = Question();
  q.FocusYe = true;
  Show(q);
  // FocusYe picks which of the two word buttons starts with the focus. Return then presses the
  // focused button.
  EXPECT_EQ(QApplication::focusWidget(), form.bYe);
  form.hide();
  q.FocusYe = false;
  Show(q);
  EXPECT_EQ(QApplication::focusWidget(), form.bZuv);
  QTest::keyClick(form.bZuv, Qt::Key_Return);
  EXPECT_EQ(form.result(), arZuv);
}

// One key or click, where it goes, and the answer it gives (0: none, the dialog stays).
struct AnswerCase {
  const char* name;
  bool undoEnabled;
  bool noAlways;
  std::function<void(TAskForm&)> act;
  int answer;
};

class AskAnswerTest : public AskFormTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AskAnswerTest, GivesItsAnswer) {
  const AnswerCase& c = GetParam();
  TQuestion q = Question();
  q.NoAlways = c.noAlways;
  Show(q, c.undoEnabled);
  c.act(form);
  // An answer of 0 means the dialog must still be open. Otherwise it must be hidden with that
  // result.
  if (c.answer == 0) {
    EXPECT_TRUE(form.isVisible());
  } else {
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), c.answer);
  }
}

void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(w, key, mods);
}
void Type(QWidget* w, char c) {
  // Sends the character as typed text with no modifier, unlike Key, which sends a key code with
  // optional modifiers.
  QTest::keyClicks(w, QString(QChar(char16_t(c))));
}

// The cases show these rules. Digits 1 to 3 answer even from the context, and 4 answers only when
// "Always" is allowed. 5, letters and Enter in the context give nothing. Escape and closing give a
// cancel. Backspace gives undo only when undo is enabled.
INSTANTIATE_TEST_SUITE_P(
    Answers, AskAnswerTest,
    ::testing::Values(
        AnswerCase{"ClickYe", false, false, [](TAskForm& f) { f.bYe->click(); }, arYe},
        AnswerCase{"ClickZuv", false, false, [](TAskForm& f) { f.bZuv->click(); }, arZuv},
        AnswerCase{"ClickYeAll", false, false, [](TAskForm& f) { f.bYeAll->click(); }, arYeAll},
        AnswerCase{"ClickZuvAll", false, false, [](TAskForm& f) { f.bZuvAll->click(); }, arZuvAll},
        AnswerCase{"ClickCancel", false, false, [](TAskForm& f) { f.bCancel->click(); }, arCancel},
        AnswerCase{"ClickUndo", true, false, [](TAskForm& f) { f.bUndo->click(); }, arUndo},
        AnswerCase{"HotKeyOnAButton", false, false, [](TAskForm& f) { Type(f.bZuv, '3'); },
                   arYeAll},
        AnswerCase{"AltHotKey", false, false,
                   [](TAskForm& f) {
                     // Alt+1 pressed on bZuv still reaches bYe through its accelerator.
                     Key(f.bZuv, Qt::Key_1, Qt::AltModifier);
                     QTest::qWait(300);  // a hot key clicks its button after a short flash
                   },
                   arYe},
        AnswerCase{"DisabledHotKey", false, true, [](TAskForm& f) { Type(f.bZuv, '4'); }, 0},
        AnswerCase{"Escape", false, false, [](TAskForm& f) { Key(f.bYe, Qt::Key_Escape); },
                   arCancel},
        AnswerCase{"SystemClose", false, false, [](TAskForm& f) { f.close(); }, arCancel},
        AnswerCase{"BackspaceWithUndo", true, false,
                   [](TAskForm& f) { Key(f.bYe, Qt::Key_Backspace); }, arUndo},
        AnswerCase{"BackspaceWithoutUndo", false, false,
                   [](TAskForm& f) { Key(f.bYe, Qt::Key_Backspace); }, 0},
        AnswerCase{"BackspaceInContext", true, false,
                   [](TAskForm& f) {
                     // The context must hold the focus, so that Backspace is handled as a key from
                     // the context.
                     f.reContext->setFocus();
                     Key(f.reContext, Qt::Key_Backspace);
                   },
                   arUndo},
        AnswerCase{"ContextOne", false, false, [](TAskForm& f) { Type(f.reContext, '1'); }, arYe},
        AnswerCase{"ContextTwo", false, false, [](TAskForm& f) { Type(f.reContext, '2'); }, arZuv},
        AnswerCase{"ContextThree", false, false, [](TAskForm& f) { Type(f.reContext, '3'); },
                   arYeAll},
        AnswerCase{"ContextFourWithoutAlways", false, true,
                   [](TAskForm& f) { Type(f.reContext, '4'); }, 0},
        AnswerCase{"ContextFive", false, false, [](TAskForm& f) { Type(f.reContext, '5'); }, 0},
        AnswerCase{"ContextLetter", false, false, [](TAskForm& f) { Type(f.reContext, 'a'); }, 0},
        AnswerCase{"ContextEnter", false, false,
                   [](TAskForm& f) { Key(f.reContext, Qt::Key_Return); }, 0},
        AnswerCase{"ContextEscape", false, false,
                   [](TAskForm& f) { Key(f.reContext, Qt::Key_Escape); }, arCancel}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(AskFormTest, TypingInTheContextLeavesItUnchanged) {
  Show(Question());
  form.reContext->setFocus();
  // Letters and the unanswering '5' both go to the context. The text must stay exactly as it was
  // shown.
  QTest::keyClicks(form.reContext, QStringLiteral("xyz5"));
  EXPECT_EQ(FromQString(form.reContext->toPlainText()), "и все будет");
}

TEST_F(AskFormTest, CopyToTheDictionaryEditorSendsTheSelection) {
  std::string sent;
  form.OnCopyToWordEditor = [&](const std::string& text) { sent = text; };
  Show(Question());
  QTextCursor c(form.reContext->document());
  // The selection from 2 to 5 covers "все", which the callback must receive.
  c.setPosition(2);
  c.setPosition(5, QTextCursor::KeepAnchor);
  form.reContext->setTextCursor(c);
  form.CopyToDicEdit1->trigger();
  EXPECT_EQ(sent, "все");
  // Copying to the editor is not an answer, so the dialog stays open.
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace zuv
