// The find commands of the main window: plain and regular-expression search in the editor
// and in any other pane the find dialog is pointed at.
#include <QAction>
#include <QCheckBox>
#include <QDialog>

#include "dicedit/DicEditForm.h"
#include "editor/FindCommands.h"
#include "platform/dialogs/FindDialog.h"
#include "platform/dialogs/FindTarget.h"
#include "tests/editor/WindowFixture.h"

namespace zuv {
namespace {

class FindTest : public WindowTest {
 protected:
  void StartWith(const std::string& text) {
    PutDictionary();
    Start();
    Editor().SetText(text);
  }
  TFindCommands& Finds() const { return *Main().Finds; }
  TFindDialog& Dialog() const { return *Main().Finds->FindDialog1; }

  // From the text's start: the command, the dialog's settings, then one press of "find next" per
  // entry: the selection each press leaves, as start and length (-1, -1: not found).
  std::vector<std::pair<int, int>> Presses(QAction* command, const std::string& what, int count,
                                           bool matchCase = false, bool wholeWord = false) {
    if (FindTarget) FindTarget->SetSelStart(0);
    command->trigger();
    Dialog().SetFindText(what);
    Dialog().SetMatchCase(matchCase);
    Dialog().SetWholeWord(wholeWord);
    std::vector<std::pair<int, int>> found;
    for (int i = 0; i < count; ++i) {
      const TFindOutcome outcome = Finds().FindDialog1Find();
      found.push_back(outcome == TFindOutcome::Found
                          ? std::pair(FindTarget->SelStart(), FindTarget->SelLength())
                          : std::pair(-1, -1));
    }
    return found;
  }
  using Found = std::vector<std::pair<int, int>>;
};

// The program's own words are written with ё where it belongs.
TEST_F(FindTest, TheDialogsWordsAreWrittenWithYo) {
  StartWith("");
  std::vector<std::string> options;
  for (const QCheckBox* option : Dialog().findChildren<QCheckBox*>())
    options.push_back(FromQString(option->text()));
  EXPECT_EQ(options, (std::vector<std::string>{"Только слово целиком", "С учётом регистра"}));
}

TEST_F(FindTest, PlainSearchWalksForwardAndAfterAMissStartsAtTheCollapsedSelection) {
  StartWith("все всеми\r\nВсе все");
  // Whole words: never inside «всеми»; after the miss the last match is found again.
  EXPECT_EQ(Presses(Menu().Find1, "все", 4, false, true),
            (Found{{0, 3}, {11, 3}, {15, 3}, {-1, -1}}));
  EXPECT_EQ(Editor().SelStart(), 15);
  EXPECT_EQ(Editor().SelLength(), 0);
  EXPECT_TRUE(Finds().FirstFind);
  EXPECT_EQ(Finds().FindDialog1Find(), TFindOutcome::Found);
  EXPECT_EQ(Editor().SelStart(), 15);
  // Without whole words the word's start in «всеми» counts; with match case «Все» does not.
  EXPECT_EQ(Presses(Menu().Find1, "все", 4), (Found{{0, 3}, {4, 3}, {11, 3}, {15, 3}}));
  EXPECT_EQ(Presses(Menu().Find1, "все", 4, true), (Found{{0, 3}, {4, 3}, {15, 3}, {-1, -1}}));
  EXPECT_EQ(Presses(Menu().Find1, "ВСЕ", 1, true), (Found{{-1, -1}}));
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_FALSE(Finds().FindByRegExpr);
}

TEST_F(FindTest, TheFindCommandStartsAtTheSelectionStart) {
  StartWith("все все все");
  Editor().SetSelStart(2);
  Editor().SetSelLength(5);
  Menu().Find1->trigger();
  EXPECT_EQ(Editor().SelStart(), 2);
  EXPECT_EQ(Editor().SelLength(), 0);
  Dialog().SetFindText("все");
  EXPECT_EQ(Finds().FindDialog1Find(), TFindOutcome::Found);
  EXPECT_EQ(Editor().SelStart(), 4);
}

TEST_F(FindTest, RegularExpressionsOverLinesLettersAndEmptyMatches) {
  StartWith("ещё ещ\r\nа ещ\r\nЕщь");
  // "^" at the start of every line; the match-case box off makes the case free.
  EXPECT_EQ(Presses(Menu().FindReg1, "^ещ", 3), (Found{{0, 2}, {14, 2}, {-1, -1}}));
  EXPECT_EQ(Presses(Menu().FindReg1, "^ещ", 2, true), (Found{{0, 2}, {-1, -1}}));
  // а-я takes ё.
  EXPECT_EQ(Presses(Menu().FindReg1, "[а-я]+", 2, true), (Found{{0, 3}, {4, 2}}));
  // A line break is one match, whole, and the search goes on past it.
  EXPECT_EQ(Presses(Menu().FindReg1, "\\n", 3), (Found{{6, 2}, {12, 2}, {-1, -1}}));
  EXPECT_TRUE(Finds().FindByRegExpr);
}

TEST_F(FindTest, AnEmptyMatchNeverHoldsTheSearch) {
  StartWith("ab\r\nёлка");
  EXPECT_EQ(Presses(Menu().FindReg1, "x*", 4), (Found{{0, 0}, {1, 0}, {2, 0}, {4, 0}}));
  // Nothing inside the line break; past the end a miss, then the last match again.
  EXPECT_EQ(
      Presses(Menu().FindReg1, "ё*", 10),
      (Found{{0, 0}, {1, 0}, {2, 0}, {4, 1}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {-1, -1}, {8, 0}}));
  EXPECT_EQ(Presses(Menu().FindReg1, "[а-я]+", 1), (Found{{4, 4}}));
}

TEST_F(FindTest, ABadExpressionIsShownAndChangesNothing) {
  StartWith("ещё (ещё");
  EXPECT_EQ(Presses(Menu().FindReg1, "ещё", 1), (Found{{0, 3}}));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Dialog().SetFindText("(ещё");
  EXPECT_EQ(Finds().FindDialog1Find(), TFindOutcome::BadExpression);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Caption, "Ошибка");
  EXPECT_EQ(dialogs.Shown()[0].Box.Icon, TMsgIcon::Error);
  EXPECT_NE(dialogs.Shown()[0].Box.Text.find("(ещё"), std::string::npos);
  EXPECT_EQ(Editor().SelStart(), 0);
  EXPECT_EQ(Editor().SelLength(), 3);
  EXPECT_FALSE(Finds().FirstFind);
  EXPECT_EQ(Editor().Text(), "ещё (ещё");
  EXPECT_TRUE(Dialog().isVisible());
  // Mended, it goes on from the match that was selected.
  Dialog().SetFindText("\\(ещё");
  EXPECT_EQ(Finds().FindDialog1Find(), TFindOutcome::Found);
  EXPECT_EQ(Editor().SelStart(), 4);
}

TEST_F(FindTest, AnEditedTextIsSearchedAsItIsNow) {
  StartWith("ёж");
  EXPECT_EQ(Presses(Menu().FindReg1, "ёлка", 1), (Found{{-1, -1}}));
  Editor().SetSelStart(2);
  Editor().SetSelText(" ёлка");
  EXPECT_EQ(Presses(Menu().FindReg1, "ёлка", 1), (Found{{3, 4}}));
}

TEST_F(FindTest, AnotherPaneIsSearchedInTheLastModeFromItsSelection) {
  StartWith("ёж ёж");
  TRichEdit other;  // as a pane of the dictionary editor
  other.SetText("ёлка ёж\r\nёж");
  other.SetSelStart(1);
  other.SetSelLength(3);
  EXPECT_EQ(Presses(Menu().FindReg1, "ё.", 1), (Found{{0, 2}}));
  ShowFindFor(other);
  EXPECT_EQ(FindTarget, &other);
  EXPECT_TRUE(Dialog().isVisible());
  // The last search found something: past the pane's selection start by its length.
  EXPECT_EQ(Finds().FindDialog1Find(), TFindOutcome::Found);
  EXPECT_EQ(other.SelStart(), 5);
  EXPECT_EQ(other.SelLength(), 2);
  EXPECT_EQ(Finds().FindDialog1Find(), TFindOutcome::Found);
  EXPECT_EQ(other.SelStart(), 9);
  EXPECT_EQ(Editor().SelStart(), 0);
  // The main window's command points the dialog at its editor again.
  Menu().Find1->trigger();
  EXPECT_EQ(FindTarget, &Editor());
}

TEST_F(FindTest, OverAModalWindowTheDialogIsItsOwnAndComesHomeWhenItCloses) {
  StartWith("ёж");
  QDialog modal;  // as the dictionary editor, which runs modally
  auto* pane = new TRichEdit(&modal);
  pane->SetText("ёлка");
  bool shown = false;
  QTimer::singleShot(0, &modal, [&] {
    ShowFindFor(*pane);
    shown = Dialog().isVisible() && Dialog().parentWidget() == &modal;
    // No find command yet: a plain search from the selection start.
    pane->SetSelStart(1);
    Dialog().SetFindText("лк");
    EXPECT_EQ(Finds().FindDialog1Find(), TFindOutcome::Found);
    modal.reject();
  });
  modal.exec();
  EXPECT_TRUE(shown);
  EXPECT_EQ(pane->SelStart(), 1);
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Dialog().parentWidget(), &Main());
  Menu().Find1->trigger();
  EXPECT_TRUE(Dialog().isVisible());
}

TEST_F(FindTest, TheDictionaryEditorsFindSearchesItsActivePaneOverIt) {
  StartWith("ёж");
  EXPECT_EQ(Presses(Menu().FindReg1, "ё.", 1), (Found{{0, 2}}));
  TDicEditForm& dicEdit = *windows->DicEditForm;
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    TRichEdit& words = *dicEdit.WordEditor;
    words.SetText("ёлка\r\nёжик");
    words.setFocus();
    QApplication::processEvents();
    dicEdit.Find1->trigger();
    EXPECT_EQ(FindTarget, &words);
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Dialog().parentWidget(), &dicEdit);
    // The mode the main window left: the regular expression; the last search found
    // something, so it starts past the selection start.
    words.SetSelStart(1);
    EXPECT_EQ(Finds().FindDialog1Find(), TFindOutcome::Found);
    EXPECT_EQ(words.SelStart(), 6);
    EXPECT_EQ(words.SelLength(), 2);
    dicEdit.close();
  });
  Menu().EditDic1->trigger();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Dialog().parentWidget(), &Main());
}

}  // namespace
}  // namespace zuv
