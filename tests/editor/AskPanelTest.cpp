// The docked question panel on its own: layout arithmetic, its waiting and asking looks,
// every way to answer in the nested wait, and the hot keys edited by a right click.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "common/AnswerHotKeys.h"
#include "core/LetterChoice.h"
#include "editor/AskForm.h"
#include "platform/pane/QtFormat.h"
#include "platform/window/Keys.h"
#include "tests/editor/AskPanelFixture.h"

namespace zuv {
namespace {

class AskPanelTest : public AskPanelFixture {
 protected:
  // What the layout must give, whatever the font: the three wide answers as wide as the
  // widest caption needs with 20 pixels on each side, the narrow ones beside them 10 pixels
  // off; the bevel around the buttons and the title, 10 pixels beyond the wider of them and
  // centred in the panel, with the buttons and the title centred in it; the hatched parts
  // filling the rest of the panel without overlapping the bevel.
  void ExpectLayout() const {
    TAskPanel& p = *panel;
    // Measures the caption as drawn: the accelerator marks are removed because they are not
    // painted as characters.
    auto captionWidth = [](const QPushButton* b) {
      return QFontMetrics(b->font()).horizontalAdvance(WithoutAccelMarks(b->text()));
    };
    // Centred means both margins are non-negative and differ by at most one pixel, to absorb an
    // odd leftover. For example, left 10 and width 79 in 0..100 gives 10 and 11.
    auto centredIn = [](int left, int width, int outerLeft, int outerWidth) {
      const int before = left - outerLeft;
      const int after = outerLeft + outerWidth - (left + width);
      return before >= 0 && after >= 0 && std::abs(before - after) <= 1;
    };
    const int wide = p.bYe->width();
    int widestCaption = 0;
    for (QPushButton* b : {p.bYe, p.bZuv, p.bUndo}) {
      EXPECT_EQ(b->width(), wide);
      EXPECT_EQ(b->x(), p.bYe->x());
      widestCaption = std::max(widestCaption, captionWidth(b));
    }
    // 40 is the 20 pixels of margin on each side of the widest caption.
    EXPECT_EQ(wide, widestCaption + 40);
    EXPECT_GE(p.bCancel->width(), 85);
    for (auto [w, right] :
         {std::pair{p.bYe, p.bYeAll}, {p.bZuv, p.bZuvAll}, {p.bUndo, p.bCancel}}) {
      EXPECT_EQ(right->width(), p.bCancel->width());
      EXPECT_EQ(right->x(), w->x() + w->width() + 10);
    }
    const QRect bevel = p.AskBevel->geometry();
    const int buttonsLeft = p.bYe->x();
    // Spans both columns: from the wide buttons' left edge to the right edge of the narrow ones,
    // including the 10-pixel gap.
    const int buttonsWidth = p.bYeAll->x() + p.bYeAll->width() - buttonsLeft;
    EXPECT_TRUE(centredIn(bevel.x(), bevel.width(), 0, p.width()));
    EXPECT_TRUE(centredIn(buttonsLeft, buttonsWidth, bevel.x(), bevel.width()));
    EXPECT_TRUE(centredIn(p.lCaption->x(), p.lCaption->width(), bevel.x(), bevel.width()));
    // The bevel reaches 10 pixels beyond the wider of the buttons and the title on each side,
    // hence +20.
    EXPECT_EQ(bevel.width(), std::max(buttonsWidth, p.lCaption->width()) + 20);
    EXPECT_EQ(p.AskLeftRect->x(), 0);
    EXPECT_EQ(p.AskLeftRect->width(), bevel.x());
    EXPECT_EQ(p.AskRightRect->x(), bevel.x() + bevel.width());
    // The right hatched part may run past the panel's edge, but it must not stop short of it.
    EXPECT_GE(p.AskRightRect->x() + p.AskRightRect->width(), p.width());
    EXPECT_EQ(p.AskColorRect->width(), p.width());
  }
};

TEST_F(AskPanelTest, WaitingLooksAndLayout) {
  // These are the waiting looks that SetAskMode(false) in the fixture sets up before any question
  // is put.
  EXPECT_EQ(Text(panel->lCaption), "Подождите или нажмите Esc");
  EXPECT_EQ(PanelColor(), ToQColor(0xC0C0FF));
  EXPECT_EQ(panel->lCaption->palette().color(QPalette::Window), ToQColor(0xC0C0FF));
  EXPECT_EQ(CaptionColor(), ToQColor(clNavy));
  EXPECT_EQ(Text(panel->bYe), "Е (&1)");
  EXPECT_EQ(Text(panel->bZuv), "Ё (&2)");
  EXPECT_EQ(Text(panel->bYeAll), "Всегда Е (&3)");
  EXPECT_EQ(Text(panel->bZuvAll), "Всегда Ё (&4)");
  EXPECT_EQ(Text(panel->bUndo), "Откат");
  // No answer button can be pressed while no question waits.
  for (QPushButton* b : panel->AskButtons)
    EXPECT_FALSE(b->isEnabled());
  // The limit is the bevel of the reset panel, before the waiting text widens it.
  int w = 0;
  for (QPushButton* b : {panel->bUndo, panel->bYe, panel->bZuv})
    w = std::max(w, panel->SampleTextWidth(Text(b)));
  // The minimum is the widest sample caption plus 40, then a right-hand button, the 10-pixel gap
  // and 20 for the bevel. For example, a widest caption of 60 with an 85-pixel button gives 60 +
  // 40 + 85 + 10 + 20 = 215.
  EXPECT_EQ(window.minimumWidth(), w + 40 + panel->bYeAll->width() + 10 + 20);
  EXPECT_EQ(window.maximumWidth(), QWIDGETSIZE_MAX);
  EXPECT_EQ(window.minimumHeight(), 0);
  ExpectLayout();
}

TEST_F(AskPanelTest, LayoutFollowsTheWidestCaptionOrTheTitle) {
  struct Case {
    const char* name;
    TQuestion question;
    std::string undoText;
  };
  // With both flags set, the longest title comes with the shortest words, so the title, not the
  // buttons, should set the bevel.
  TQuestion strange = PanelQuestion("еж", "ёж");
  strange.ProbablyYe = strange.StrangeZuv = true;
  const Case cases[] = {
      {"short words: the title is wider", strange, "Откат"},
      {"a long word", PanelQuestion("невероятнейшеежелезобетонное", "невероятнейшеёжелезобетонное"),
       "Откат"},
      {"a long undo caption", PanelQuestion(), "Откат \"железобетонное -> железобетонноё\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ask(c.question, c.undoText);
    ExpectLayout();
  }
  // The short words with the long title: the title decides the bevel.
  Ask(strange);
  // 95 is the smallest right-hand button (85) plus the 10-pixel gap. A title wider than the wide
  // button plus 95 is wider than the buttons' two columns.
  EXPECT_GT(panel->lCaption->width(), panel->bYe->width() + 95);
}

// Each caption fits its button in the font in use; the right-hand buttons stay one column.
TEST_F(AskPanelTest, EveryCaptionFitsItsButton) {
  ButtonHotKeys = "WWWW";
  panel->SetAskMode(true);
  panel->SetupAskPanel(PanelQuestion(), "Откат");
  for (QPushButton* b : panel->AskButtons)
    EXPECT_GE(b->width(), b->sizeHint().width()) << Text(b);
  EXPECT_GE(panel->bCancel->width(), 85);
  for (QPushButton* b : {panel->bYeAll, panel->bZuvAll})
    EXPECT_EQ(b->width(), panel->bCancel->width());
  ExpectLayout();
}

TEST_F(AskPanelTest, APanelShownLaterIsCentredInItsRealWidth) {
  // The window is resized while the panel is hidden. The relayout must use the panel's new width
  // of 900, not the width it had before.
  panel->hide();
  window.resize(900, 400);
  panel->show();
  panel->SetAskPanelAsking(false);
  EXPECT_EQ(panel->width(), window.width());
  ExpectLayout();
}

TEST_F(AskPanelTest, AskingLooksFollowTheFlags) {
  struct Case {
    bool probablyYe, strangeZuv, probablyZuv, noAlways;
    const char* title;
    TColor color;
    bool always;
  };
  // Any of the three flags turns the title red; with none of them it is navy. The panel colour is
  // the same for every question, and "Always" is disabled when ProbablyYe or NoAlways is set.
  const Case cases[] = {
      {true, true, false, false, "Странное расположение \"Ё\"", clRed, false},
      {true, false, false, false, "Вероятно, здесь должна быть \"Е\"", clRed, false},
      {false, false, true, false, "Вероятно, здесь должна быть \"Ё\"", clRed, true},
      {false, false, true, true, "Вероятно, здесь должна быть \"Ё\"", clRed, false},
      {false, false, false, false, "Выберите верный вариант", clNavy, true},
      {false, false, false, true, "Выберите верный вариант", clNavy, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TQuestion q = PanelQuestion();
    q.ProbablyYe = c.probablyYe;
    q.StrangeZuv = c.strangeZuv;
    q.ProbablyZuv = c.probablyZuv;
    q.NoAlways = c.noAlways;
    Ask(q);
    EXPECT_EQ(Text(panel->lCaption), c.title);
    EXPECT_EQ(CaptionColor(), ToQColor(c.color));
    EXPECT_EQ(PanelColor(), ToQColor(0xFFC0C0));
    EXPECT_EQ(panel->bYeAll->isEnabled(), c.always);
    EXPECT_EQ(panel->bZuvAll->isEnabled(), c.always);
    EXPECT_EQ(Text(panel->bYe), "все (&1)");
    EXPECT_EQ(Text(panel->bZuv), "всё (&2)");
    // Goes back to waiting so that each case starts from the same state.
    panel->SetAskMode(false);
  }
}

TEST_F(AskPanelTest, AQuestionFreezesTheWindowAndOffersUndoOnlyWithRecords) {
  Ask(PanelQuestion());
  // While a question is up, minimum and maximum both equal the current size, so the window cannot
  // be resized. Leaving ask mode lifts the maximum again.
  EXPECT_EQ(window.minimumSize(), window.size());
  EXPECT_EQ(window.maximumSize(), window.size());
  // Undo follows the fixture's UndoEnabled callback, which reads `undoEnabled`. Once that is true,
  // the button is enabled and shows the text given to Ask.
  EXPECT_FALSE(panel->bUndo->isEnabled());
  EXPECT_TRUE(panel->bCancel->isEnabled());
  panel->SetAskMode(false);
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

  undoEnabled = true;
  Ask(PanelQuestion(), "Откат \"все -> всё\"");
  EXPECT_TRUE(panel->bUndo->isEnabled());
  EXPECT_EQ(Text(panel->bUndo), "Откат \"все -> всё\"");
}

TEST_F(AskPanelTest, TheFocusGoesToTheProposedAnswer) {
  TQuestion q = PanelQuestion();
  q.FocusYe = true;
  Ask(q);
  EXPECT_TRUE(panel->bYe->hasFocus());
  q.FocusYe = false;
  Ask(q);
  EXPECT_TRUE(panel->bZuv->hasFocus());
}

TEST_F(AskPanelTest, TheEditorIsReadOnlyOnlyWhileAQuestionWaits) {
  Ask(PanelQuestion());
  bool readOnlyWhileWaiting = false;
  // The lambda runs inside WaitForAnswer's nested wait. That is the only point at which the
  // editor's read-only state during a question can be observed.
  Wait([&] {
    readOnlyWhileWaiting = editor->ReadOnly();
    panel->bYe->click();
  });
  EXPECT_TRUE(readOnlyWhileWaiting);
  EXPECT_FALSE(editor->ReadOnly());
}

struct AnswerCase {
  const char* name;
  bool noAlways;
  std::function<void(TAskPanel&)> act;
  int answer;
};

// Gives gtest the case name to print for a failing parameter, instead of a dump of the struct's
// bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class AskPanelAnswerTest : public AskPanelFixture,
                           public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AskPanelAnswerTest, GivesItsAnswer) {
  // Undo is enabled and the focus is on bYe, so Return on bYe answers arYe and the undo button can
  // be clicked.
  undoEnabled = true;
  TQuestion q = PanelQuestion();
  q.FocusYe = true;
  q.NoAlways = GetParam().noAlways;
  Ask(q, "Откат \"все -> всё\"");
  EXPECT_EQ(Wait([&] { GetParam().act(*panel); }), GetParam().answer);
}

void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(w, key, mods);
}
void Type(QWidget* w, const char* text) {
  QTest::keyClicks(w, ToQString(text));
}
// As the window system gives it: the release is already queued while the press is handled.
void PressEscape(QWidget* w) {
  // The release is posted to the queue while keyPress is delivered at once. The press is thus
  // handled with its release still waiting.
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
  QTest::keyPress(w, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AskPanelAnswerTest,
    ::testing::Values(
        AnswerCase{"ClickYe", false, [](TAskPanel& p) { p.bYe->click(); }, arYe},
        AnswerCase{"ClickZuv", false, [](TAskPanel& p) { p.bZuv->click(); }, arZuv},
        AnswerCase{"ClickYeAll", false, [](TAskPanel& p) { p.bYeAll->click(); }, arYeAll},
        AnswerCase{"ClickZuvAll", false, [](TAskPanel& p) { p.bZuvAll->click(); }, arZuvAll},
        AnswerCase{"ClickUndo", false, [](TAskPanel& p) { p.bUndo->click(); }, arUndo},
        AnswerCase{"ClickCancel", false, [](TAskPanel& p) { p.bCancel->click(); }, arCancel},
        AnswerCase{"EnterOnTheFocusedButton", false,
                   [](TAskPanel& p) { Key(p.bYe, Qt::Key_Return); }, arYe},
        AnswerCase{"SpaceOnTheFocusedButton", false,
                   [](TAskPanel& p) {
                     p.bZuvAll->setFocus();
                     Key(p.bZuvAll, Qt::Key_Space);
                   },
                   arZuvAll},
        AnswerCase{"HotKeyAloneWhileAButtonHasTheFocus", false,
                   [](TAskPanel& p) { Type(p.bYe, "2"); }, arZuv},
        AnswerCase{"HotKeyWithAlt", false,
                   [](TAskPanel& p) { Key(p.bYe, Qt::Key_3, Qt::AltModifier); }, arYeAll},
        AnswerCase{"Escape", false, [](TAskPanel& p) { Key(p.bYe, Qt::Key_Escape); }, arCancel},
        AnswerCase{"DisabledButtonsDoNotAnswer", true,
                   [](TAskPanel& p) {
                     // With NoAlways, typing 3 and 4, Alt+4 and clicking the disabled bYeAll must
                     // all give nothing, so the later Cancel click is what answers.
                     Type(p.bYe, "34");
                     Key(p.bYe, Qt::Key_4, Qt::AltModifier);
                     p.bYeAll->click();
                     Key(p.bYe, Qt::Key_Backspace);  // the dialog's undo key is not the panel's
                     p.bCancel->click();
                   },
                   arCancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AskPanelTest, ARightClickEditsAHotKeySharedWithTheDialog) {
  Ask(PanelQuestion());
  bool allDisabled = true;
  bool editOverButton = false;
  int answerDuringEdit = -1;
  const int answer = Wait([&] {
    // A right click opens the key edit over the button and disables every answer button. The typed
    // key appears in upper case, and Return commits it without answering.
    QTest::mouseClick(panel->bYe, Qt::RightButton);
    ASSERT_TRUE(panel->HotKeyEdit->isVisible());
    for (QPushButton* b : panel->AskButtons)
      allDisabled = allDisabled && !b->isEnabled();
    editOverButton = panel->bYe->geometry().contains(panel->HotKeyEdit->geometry());
    EXPECT_EQ(FromQString(panel->HotKeyEdit->text()), "1");
    Type(panel->HotKeyEdit, "q");
    EXPECT_EQ(FromQString(panel->HotKeyEdit->text()), "Q");
    Key(panel->HotKeyEdit, Qt::Key_Return);
    // Recorded while the wait is still running: 0 shows that editing the key did not answer the
    // question.
    answerDuringEdit = panel->Answer;
    EXPECT_FALSE(panel->HotKeyEdit->isVisible());
    EXPECT_TRUE(panel->bYe->isEnabled());
    // The new key answers at once, which also ends the wait with arYe.
    Type(panel->bYe, "q");
  });
  EXPECT_TRUE(allDisabled);
  EXPECT_TRUE(editOverButton);
  EXPECT_EQ(answerDuringEdit, 0);
  EXPECT_EQ(answer, arYe);
  // The key is stored in the global ButtonHotKeys, so the dialog built next picks it up too.
  EXPECT_EQ(ButtonHotKeys, "Q234");
  EXPECT_EQ(Text(panel->bYe), "все (&Q)");

  // The next question of the dialog and of the panel show the new key.
  TAskForm dialog;
  TQuestion q = PanelQuestion();
  q.Context = "и все";
  SetupAskForm(dialog, q, "Откат");
  EXPECT_EQ(FromQString(dialog.bYe->text()), "все (&Q)");
  panel->SetAskMode(false);
  // Back in the waiting looks, the bare letter caption carries the new key as well.
  EXPECT_EQ(Text(panel->bYe), "Е (&Q)");
}

TEST_F(AskPanelTest, AKeyInUseIsRefusedAndEscapeLeavesTheQuestionWaiting) {
  Ask(PanelQuestion());
  const int answer = Wait([&] {
    QTest::mouseClick(panel->bZuv, Qt::RightButton);
    // "3" already belongs to bYeAll, so Return keeps bZuv's key at "2".
    Type(panel->HotKeyEdit, "3");
    Key(panel->HotKeyEdit, Qt::Key_Return);
    EXPECT_EQ(Text(panel->bZuv), "всё (&2)");

    QTest::mouseClick(panel->bZuv, Qt::RightButton);
    Type(panel->HotKeyEdit, "x");
    // Escape closes the edit without an answer. The press must be consumed so that EscapePressed
    // does not report it afterwards.
    PressEscape(panel->HotKeyEdit);
    EXPECT_FALSE(panel->HotKeyEdit->isVisible());
    EXPECT_EQ(panel->Answer, 0);
    // The Escape of the edit is not left for the pass to see as a stop.
    EXPECT_FALSE(EscapePressed());
    panel->bZuv->click();
  });
  EXPECT_EQ(answer, arZuv);
  // Neither edit changed the stored keys, the refused one and the cancelled one alike.
  EXPECT_EQ(ButtonHotKeys, "1234");
  EXPECT_EQ(Text(panel->bZuv), "всё (&2)");
}

TEST_F(AskPanelTest, OnlyEnabledLetterAnswersHaveEditableKeys) {
  TQuestion q = PanelQuestion();
  q.NoAlways = true;
  undoEnabled = true;
  Ask(q);
  // bYeAll is disabled by NoAlways, and Undo and Cancel have no letter, so none of them opens the
  // edit. In waiting mode, not even bYe does.
  for (QPushButton* b : {panel->bYeAll, panel->bUndo, panel->bCancel}) {
    QTest::mouseClick(b, Qt::RightButton);
    EXPECT_FALSE(panel->HotKeyEdit->isVisible()) << Text(b);
  }
  panel->SetAskMode(false);
  QTest::mouseClick(panel->bYe, Qt::RightButton);
  EXPECT_FALSE(panel->HotKeyEdit->isVisible());
}

TEST_F(AskPanelTest, SetButtonHotKeyKeepsTheKeysDistinct) {
  Ask(PanelQuestion());
  // Indexes 0 and 5 leave the string as it is, and so does giving index 4 the key it already has.
  // 'Z' then lands on index 4, the fourth character, which is bZuvAll's.
  panel->SetButtonHotKey(0, 'Z');
  panel->SetButtonHotKey(5, 'Z');
  panel->SetButtonHotKey(4, '4');  // its own key
  EXPECT_EQ(ButtonHotKeys, "1234");
  panel->SetButtonHotKey(4, 'Z');
  EXPECT_EQ(ButtonHotKeys, "123Z");
  EXPECT_EQ(Text(panel->bZuvAll), "Всегда Ё (&Z)");
  // A hand-shortened key string: the button without a key keeps its caption.
  ButtonHotKeys = "12";
  panel->SetAskMode(false);
  EXPECT_EQ(Text(panel->bZuvAll), "Всегда Ё");
  panel->SetButtonHotKey(4, 'X');
  EXPECT_EQ(ButtonHotKeys, "12");
  EXPECT_EQ(Text(panel->bZuvAll), "Всегда Ё");
}

}  // namespace
}  // namespace zuv
