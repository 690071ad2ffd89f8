// The dictionary editor as a window and the main window's dictionary commands: menus,
// split, showing over the main window, closing with the reload offer, the word window
// filled by the main window.
#include <QMenu>
#include <QSplitter>
#include <QTimer>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "editor/MainMenu.h"
#include "tests/editor/DicEditTestFixture.h"

namespace zuv {
namespace {

class DicEditWindowTest : public DicEditTest {
 protected:
  // Opens the editor with F4's command; inside runs while it is shown, then the editor is
  // closed (the close may ask questions, answered from the script).
  void WhileEditorShown(const std::function<void()>& inside) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ran = true;
      EXPECT_TRUE(Form().isVisible());
      EXPECT_FALSE(Main().isVisible());
      for (QMenu* menu : TopLevelMenus(Menu()))
        EXPECT_FALSE(menu->menuAction()->isEnabled());
      inside();
      Form().close();
    });
    Menu().EditDic1->trigger();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(Main().isVisible());
    for (QMenu* menu : TopLevelMenus(Menu()))
      EXPECT_TRUE(menu->menuAction()->isEnabled());
  }
};

TEST_F(DicEditWindowTest, TheEditorOpensOverTheMainWindowAndGivesItsMenuBack) {
  PutDictionary();
  Start();
  Main().setGeometry(120, 80, 640, 420);
  WhileEditorShown([&] {
    EXPECT_EQ(Form().geometry(), Main().geometry());
    EXPECT_EQ(Dic().LineCount(), 0);
    EXPECT_EQ(Form().focusWidget(), &Words());
    EXPECT_FALSE(Form().Morph1->isEnabled());
  });
}

// Inside the program's event loop the closing of the last visible window ends the program:
// with the main window hidden, a message box closed over the editor must not.
TEST_F(DicEditWindowTest, AMessageBoxClosedOverTheEditorDoesNotEndTheProgram) {
  PutDictionary();
  Start();
  bool stillShown = false;
  QTimer::singleShot(0, [&] {
    WhileEditorShown([&] {
      QWidget box;
      box.show();
      box.close();
      QApplication::processEvents();
      stillShown = Form().isVisible();
    });
    QApplication::exit(0);
  });
  QApplication::exec();
  EXPECT_TRUE(stillShown);
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(DicEditWindowTest, ClosingOverEditsAsksAndNoKeepsTheWindowOpen) {
  StartEditor();
  SetDic("всё\r\n");
  InsertPaneLine(Dic(), 1, "ёж");
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  EXPECT_FALSE(Form().close());
  EXPECT_TRUE(Form().isVisible());
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёж"}));
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  EXPECT_TRUE(Form().close());
  EXPECT_EQ(Dic().LineCount(), 0);
  EXPECT_EQ(dialogs.AnswersLeft(), 0);  // and no reload offer
  // Shown again: empty pane, the words kept, the caption without its mark.
  SetWords("ящёр\r\n");
  Form().show();
  EXPECT_FALSE(Form().IsDicModified());
  EXPECT_NE(Title().back(), '*');
  EXPECT_EQ(WordLines(), std::vector<std::string>{"ящёр"});
}

// The proofreader's round: collect the new ё-words of a text, move one into the current
// dictionary, save it, say Yes to using it, and the next pass knows the word.
TEST_F(DicEditWindowTest, CollectedWordsReachTheDictionaryAndTheNextPass) {
  PutDictionary();
  PutFile("text.txt", "привёт ещё\r\n");
  Start({Path("text.txt")});
  Menu().ZuvCollect1->trigger();
  ASSERT_EQ(WordLines(), std::vector<std::string>{"привёт"});
  WhileEditorShown([&] {
    Form().OpenCurrDic1->trigger();
    EXPECT_EQ(Title(), "zuv.dat");
    Form().AddToDic1->trigger();
    EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё?", "ещё", "привёт"}));
    EXPECT_TRUE(WordLines().empty());
    dialogs.Answer(TDialogAnswer::Choose(DictionaryFile));
    dialogs.Answer(TDialogAnswer::Press(mrYes));  // overwrite
    dialogs.Answer(TDialogAnswer::Press(mrYes));  // use it now
    Form().Save1->trigger();
  });
  const TShownDialog& offer = dialogs.Shown().back();
  EXPECT_EQ(offer.Box.Text, "Вы отредактировали текущий словарь. Использовать его сейчас?");
  EXPECT_EQ(offer.Box.DefaultButton, mrYes);
  EXPECT_EQ(FileBytes(Path("zuv.dat")), "всё?\r\nещё\r\nпривёт\r\n");
  Editor().SetText("привет еще\r\n");
  Menu().ZuvBegin1->trigger();
  EXPECT_EQ(Lines(), std::vector<std::string>{"привёт ещё"});
}

TEST_F(DicEditWindowTest, NoToTheReloadKeepsTheLoadedDictionary) {
  PutDictionary();
  PutFile("combi.dat", "всё равно\r\n");
  PutFile("zuv.ini", "[Zuv]\r\nCombiDictionary=combi.dat\r\n");
  Start();
  WhileEditorShown([&] {
    Form().OpenCurrCombiDic1->trigger();
    EXPECT_TRUE(Form().IsCombiWords1->isChecked());
    InsertPaneLine(Dic(), 1, "всё-таки");
    dialogs.Answer(TDialogAnswer::Choose(CombiDictionaryFile));
    dialogs.Answer(TDialogAnswer::Press(mrYes));
    dialogs.Answer(TDialogAnswer::Press(mrNo));
    Form().Save1->trigger();
  });
  EXPECT_EQ(dialogs.Shown().back().Box.Text,
            "Вы отредактировали текущий СС. Использовать его сейчас?");
  EXPECT_EQ(CombiDic.Count(), 1);
}

TEST_F(DicEditWindowTest, MenuItemsFollowThePanes) {
  StartEditor();
  SetDic("всё\r\n");
  SetWords("");
  Focus(Dic());
  EXPECT_FALSE(Form().Lower1->isEnabled());
  EXPECT_FALSE(Form().FindInDic1->isEnabled());
  EXPECT_TRUE(Form().Upper1->isEnabled());
  EXPECT_TRUE(Form().Sort1->isEnabled());
  EXPECT_FALSE(Form().AddToDic1->isEnabled());
  EXPECT_FALSE(Form().Morph1->isEnabled());  // no rule file loaded
  CombiDictionaryFile.clear();
  SetWords("ёж\r\n");
  EXPECT_TRUE(Form().Lower1->isEnabled());
  EXPECT_TRUE(Form().AddToDic1->isEnabled());
  EXPECT_FALSE(Form().Morph1->isEnabled());
  EXPECT_FALSE(Form().OpenCurrCombiDic1->isEnabled());
  Dic().SetText("");
  EXPECT_FALSE(Form().Sort1->isEnabled());
  EXPECT_FALSE(Form().Save1->isEnabled());
  EXPECT_TRUE(Form().FindInDic1->isEnabled());
}

TEST_F(DicEditWindowTest, AnyChangeOfTheDictionaryClearsTheStatus) {
  StartEditor();
  SetDic("всё\r\n");
  Form().SetDicStatus("Словоформ/сочетаний: 1, правил: 0");
  InsertPaneLine(Dic(), 1, "ёж");
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(Form().IsDicModified());
  EXPECT_EQ(Title().substr(Title().size() - 2), " *");
}

TEST_F(DicEditWindowTest, TheSplitKeepsTheWordWindowSizeAcrossOrientations) {
  StartEditor();
  Form().resize(600, 400);
  Form().SetSplitSize(120);
  QApplication::processEvents();
  EXPECT_EQ(Words().height(), 120);
  Form().SplitVert1->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(Form().IsSplitVert());
  EXPECT_EQ(Words().width(), 120);
  EXPECT_GT(Words().height(), 200);
  EXPECT_EQ(Form().GetSplitSize(), 120);
  EXPECT_EQ(Words().x(), Dic().x() + Dic().width() + 3);
  Form().SplitVert1->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(Form().IsSplitVert());
  EXPECT_EQ(Words().height(), 120);
  // The settings apply the size before the orientation: the size becomes the width.
  Form().SetSplitSize(90);
  Form().SetSplitVert(true);
  QApplication::processEvents();
  EXPECT_EQ(Words().width(), 90);
  EXPECT_FALSE(Form().Splitter1->childrenCollapsible());
}

// The window's short-cuts come before the pane's own use of the keys (Ctrl+Del deletes a
// word, Ctrl+E goes to the line's end there).
TEST_F(DicEditWindowTest, MenuKeysReachTheCommandsFromThePanes) {
  StartEditor();
  QApplication::setActiveWindow(&Form());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  SetDic("всё\r\nёж\r\nеж\r\n");
  SetWords("ёлка\r\n");
  Focus(Dic());
  Dic().SetSelStart(Dic().LineIndex(1));
  QTest::keyClick(&Dic(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "еж"}));
  Dic().SetSelStart(0);
  QTest::keyClick(&Dic(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(Status(), "Ошибка: строка без Ё");
  Focus(Words());
  QTest::keyClick(&Words(), Qt::Key_Insert);
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "еж", "ёлка"}));
}

// Select all takes every character, the last line break too: Del then leaves an empty pane.
TEST_F(DicEditWindowTest, SelectAllTakesTheWholeActivePane) {
  StartEditor();
  for (const char* text : {"аб\r\nвг", "аб\r\nвг\r\n"}) {
    for (TRichEdit* pane : {&Dic(), &Words()}) {
      SCOPED_TRACE(std::string(pane == &Dic() ? "dictionary " : "words ") + text);
      SetDic("ёж\r\n");
      SetWords("ёж\r\n");
      pane->SetText(text);
      Focus(*pane);
      Form().Selectall1->trigger();
      EXPECT_EQ(pane->SelStart(), 0);
      EXPECT_EQ(pane->SelText(), text);
      QTest::keyClick(pane, Qt::Key_Delete);
      EXPECT_EQ(pane->TextLength(), 0);
      EXPECT_EQ(pane->LineCount(), 0);
      // Nothing is left to save, sort or insert.
      const std::vector<QAction*> commands = pane == &Dic()
                                                 ? std::vector<QAction*>{Form().Save1, Form().Sort1}
                                                 : std::vector<QAction*>{Form().AddToDic1};
      for (const QAction* command : commands)
        EXPECT_FALSE(command->isEnabled()) << FromQString(command->text());
    }
  }
}

// A TAB would make the dictionary line bad: Tab moves between the two panes instead.
TEST_F(DicEditWindowTest, TabMovesBetweenThePanes) {
  StartEditor();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  SetDic("ёж\r\n");
  SetWords("ёлка\r\n");
  Focus(Dic());
  QTest::keyClick(&Dic(), Qt::Key_Tab);
  EXPECT_TRUE(Words().hasFocus());
  QTest::keyClick(&Words(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(Dic().hasFocus());
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"ёж"}));
  EXPECT_EQ(WordLines(), (std::vector<std::string>{"ёлка"}));
}

TEST_F(DicEditWindowTest, FindOpensNothingUntilTheMainWindowGivesItsDialog) {
  StartEditor();
  SetDic("всё\r\n");
  Focus(Dic());
  Form().Find1->trigger();
  EXPECT_TRUE(dialogs.Shown().empty());
  TRichEdit* target = nullptr;
  Form().ShowFindDialog = [&](TRichEdit& pane) { target = &pane; };
  Form().Find1->trigger();
  EXPECT_EQ(target, &Dic());
}

TEST_F(DicEditWindowTest, TheMainWindowLoadsAnotherDictionary) {
  PutDictionary();
  PutFile("other.dat", "ёж\r\n");
  // Not combi.dat, which a first start would load.
  PutFile("phrases.dat", "всё равно\r\n");
  Start();
  const std::string before = DictionaryFile;
  dialogs.Answer(TDialogAnswer::Dismiss());
  Menu().OpenDic1->trigger();
  EXPECT_EQ(DictionaryFile, before);
  EXPECT_EQ(dialogs.Shown().back().File.FileName, before);
  EXPECT_EQ(dialogs.Shown().back().File.Filter, "Dictionary|*.dat");
  dialogs.Answer(TDialogAnswer::Choose(Path("none.dat")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Menu().OpenDic1->trigger();
  EXPECT_EQ(dialogs.Shown().back().Box.Text, "Файл \"" + Path("none.dat") + "\" не найден");
  EXPECT_EQ(DictionaryFile, before);
  dialogs.Answer(TDialogAnswer::Choose(Path("other.dat")));
  Menu().OpenDic1->trigger();
  EXPECT_EQ(DictionaryFile, Path("other.dat"));
  EXPECT_EQ(zuv::Dic.YeWords.size(), 1u);

  ASSERT_FALSE(Menu().CombiWords1->isChecked());
  dialogs.Answer(TDialogAnswer::Dismiss());
  Menu().OpenCombiDic1->trigger();
  EXPECT_FALSE(Menu().CombiWords1->isChecked());
  dialogs.Answer(TDialogAnswer::Choose(Path("phrases.dat")));
  Menu().OpenCombiDic1->trigger();
  EXPECT_TRUE(Menu().CombiWords1->isChecked());
  EXPECT_EQ(CombiDictionaryFile, Path("phrases.dat"));
}

TEST_F(DicEditWindowTest, CopyingASelectionAddsItsLinesToTheWordWindow) {
  PutDictionary();
  PutFile("text.txt", "ёж\r\nёлка\r\nящёр\r\n");
  Start({Path("text.txt")});
  Words().SetText("всё");
  Editor().SetSelStart(0);
  Editor().SetSelLength(Editor().LineIndex(1) + 4);
  Menu().CopyToDicEdit1->trigger();
  EXPECT_EQ(WordLines(), (std::vector<std::string>{"всё", "ёж", "ёлка"}));
}

}  // namespace
}  // namespace zuv
