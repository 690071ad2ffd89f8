// The restoration commands in the window: a pass with questions in the dialog, the options,
// collecting, the statistics reset, and the enabling of the commands.
#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "core/DicLoader.h"
#include "core/EngineOptions.h"
#include "dicedit/DicEditForm.h"
#include "editor/AskPanel.h"
#include "editor/ProgramState.h"
#include "editor/RunCommands.h"
#include "platform/rtf/RtfReader.h"
#include "tests/editor/WindowFixture.h"
#include "tests/support/EscapeWhileRunning.h"

namespace zuv {
namespace {

class RunCommandsTest : public WindowTest {
 protected:
  void StartWith(const std::string& text) {
    PutDictionary();
    PutFile("text.txt", text);
    Start({Path("text.txt")});
  }
  // Runs a menu command, answering every question with the given button.
  std::vector<std::string> RunAnswering(QAction* command, QPushButton* TAskForm::*button) {
    std::vector<std::string> asked;
    AnsweringQuestions(
        [&](TAskForm& ask) {
          asked.push_back(FromQString(ask.bYe->text()) + "|" + FromQString(ask.bZuv->text()));
          (ask.*button)->click();
        },
        [&] { command->trigger(); });
    return asked;
  }
};

TEST_F(RunCommandsTest, APassAsksInTheDialogAndMarksWhatItChanged) {
  StartWith("все еще\r\nи все\r\n");
  const auto asked = RunAnswering(Menu().ZuvBegin1, &TAskForm::bZuv);
  EXPECT_EQ(asked, (std::vector<std::string>{"все (&1)|всё (&2)", "все (&1)|всё (&2)"}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"всё ещё", "и всё"}));
  EXPECT_EQ(Editor().CharFormatAt(2).Color, clBlue);
  EXPECT_EQ(Editor().CharFormatAt(1).Color, clBlack);
  EXPECT_EQ(Main().StatusText().rfind(
                "Новых \"Ё/Е\": 3/0 (в т.ч. с запросом 2/0); словосочетаний: 0;", 0),
            0u)
      << Main().StatusText();
  EXPECT_TRUE(Main().IsModified());
  EXPECT_TRUE(Menu().ClearStat1->isEnabled());
  EXPECT_FALSE(Main().Busy);
  EXPECT_FALSE(Editor().isReadOnly());

  Menu().ClearStat1->trigger();
  EXPECT_EQ(Main().StatusText(), "");
  EXPECT_FALSE(Menu().ClearStat1->isEnabled());
  EXPECT_EQ(Editor().CharFormatAt(2).Color, clBlack);
  EXPECT_EQ(Dic.WordWasNotSo[0] + Dic.WordWasNotSo[1], 0);
}

TEST_F(RunCommandsTest, CancelStopsThePassAtTheQuestion) {
  StartWith("все еще\r\n");
  const auto asked = RunAnswering(Menu().ZuvBegin1, &TAskForm::bCancel);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(Lines(), std::vector<std::string>{"все еще"});
}

// Escape pressed while a pass works stops it at the next word, with the questions in the
// window as well as on the docked panel, whose own Escape key answers only its questions.
TEST_F(RunCommandsTest, EscapeStopsARunningPassInBothQuestionModes) {
  const TLongPassText pass;
  StartWith(pass.Text());
  for (const bool docked : {false, true}) {
    SCOPED_TRACE(docked ? "docked" : "window");
    if (docked) Menu().ToDockAskForm1->trigger();
    ASSERT_EQ(ToDockAskForm, docked);
    Editor().SetText(pass.Text());
    Activate();
    pass.RunStoppedByEscape(
        Editor(), [&] { Menu().ZuvBegin1->trigger(); }, [&] { return Main().Busy; });
    EXPECT_FALSE(Main().Busy);
  }
}

// A question brings the program back when its window was minimised during the run, on the
// panel and in the question window; the question window does not stay minimised either, as
// a window manager may offer the button although the window asks for none.
TEST_F(RunCommandsTest, AQuestionBringsTheMinimisedProgramIntoView) {
  StartWith("все все\r\n");
  for (const bool docked : {false, true}) {
    SCOPED_TRACE(docked ? "docked" : "window");
    if (docked) Menu().ToDockAskForm1->trigger();
    Editor().SetText("все все\r\n");
    std::vector<bool> mainShown;
    bool questionMinimised = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      const bool waiting =
          docked ? Main().AskPanel->Waiting() && Main().AskPanel->Answer == 0 : Ask().isVisible();
      if (!waiting) return;
      if (!docked && !questionMinimised) {
        mainShown.push_back(!Main().isMinimized());
        Ask().setWindowState(Qt::WindowMinimized);
        questionMinimised = true;
        return;
      }
      if (docked) mainShown.push_back(!Main().isMinimized());
      if (!docked) {
        EXPECT_FALSE(Ask().isMinimized() || Main().isMinimized());
      }
      questionMinimised = false;
      // The next question finds the window minimised again.
      Main().showMinimized();
      if (docked)
        Main().AskPanel->bZuv->click();
      else
        Ask().bZuv->click();
    });
    poll.start();
    Main().showMinimized();
    Menu().ZuvBegin1->trigger();
    EXPECT_EQ(mainShown, (std::vector<bool>{true, true}));
    EXPECT_EQ(Editor().Line(0), "всё всё");
    Main().showNormal();
  }
}

TEST_F(RunCommandsTest, AlwaysAnswersEnableTheirResetAndDecideTheNextOccurrences) {
  StartWith("все все все\r\n");
  const auto asked = RunAnswering(Menu().ZuvBegin1, &TAskForm::bZuvAll);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(Lines(), std::vector<std::string>{"всё всё всё"});
  EXPECT_TRUE(Menu().ClearUserSel1->isEnabled());
  Menu().ClearUserSel1->trigger();
  EXPECT_FALSE(Menu().ClearUserSel1->isEnabled());
  EXPECT_EQ(Dic.WordAlways[0], lcNone);
}

TEST_F(RunCommandsTest, F9StartsAtTheCaret) {
  StartWith("еще еще\r\nеще\r\n");
  Main().SetEditorCaret(4);
  Menu().ZuvPos1->trigger();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"еще ещё", "ещё"}));
}

TEST_F(RunCommandsTest, NoVarOnlyAndVarOnlyExcludeEachOther) {
  StartWith("");
  const TMainMenu& m = Menu();
  m.NoVarOnly1->trigger();
  EXPECT_TRUE(m.NoVarOnly1->isChecked());
  m.VarOnly1->trigger();
  EXPECT_TRUE(m.VarOnly1->isChecked());
  EXPECT_FALSE(m.NoVarOnly1->isChecked());
  EXPECT_TRUE(EngineOptions.VarOnly1);
  EXPECT_FALSE(EngineOptions.NoVarOnly1);
  m.VarOnly1->trigger();
  EXPECT_FALSE(m.VarOnly1->isChecked());
  EXPECT_FALSE(m.NoVarOnly1->isChecked());
}

TEST_F(RunCommandsTest, EveryOptionMarkReachesTheEngine) {
  StartWith("");
  for (auto [item, flag] : Main().Runs->OptionFlags()) {
    if (!item->isEnabled()) continue;
    const bool before = *flag;
    item->trigger();
    EXPECT_NE(*flag, before) << FromQString(item->text());
    EXPECT_EQ(*flag, item->isChecked()) << FromQString(item->text());
  }
}

// A word written with ё that the dictionary does not know is asked in a colour while
// "Проверять расстановку "ё"" is on; the colour is no edit: only a letter written is.
TEST_F(RunCommandsTest, TheMarkOfADoubtfulWordIsNoEdit) {
  struct Case {
    const char* name;
    QPushButton* TAskForm::*answer;
    bool modifiedBefore;
    const char* line;
    bool modified;
  };
  const Case cases[] = {
      {"KeptAsWritten", &TAskForm::bZuv, false, "привёт", false},
      {"Stopped", &TAskForm::bCancel, false, "привёт", false},
      {"AnEditBeforeStays", &TAskForm::bZuv, true, "привёт", true},
      {"ALetterWritten", &TAskForm::bYe, false, "привет", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith("привёт\r\n");
    const std::string file = Caption();
    Main().SetModified(c.modifiedBefore);
    Menu().CheckZuv1->trigger();
    ASSERT_EQ(RunAnswering(Menu().ZuvBegin1, c.answer).size(), 1u);
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(Main().IsModified(), c.modified);
    EXPECT_EQ(Caption(), c.modified ? file + " *" : file);
    windows.reset();
  }
}

TEST_F(RunCommandsTest, CollectingChangesNothingAndPutsTheOptionsBack) {
  PutDictionary();
  PutFile("combi.dat", "всё-таки\r\n");
  PutFile("zuv.ini", "[Zuv]\r\nCombiDictionary=combi.dat\r\nCombiWords=1\r\n");
  PutFile("text.txt", "привёт ещё\r\n");
  Start({Path("text.txt")});
  ASSERT_TRUE(Menu().CombiWords1->isChecked());
  Menu().ZuvCollect1->trigger();
  EXPECT_EQ(Lines(), std::vector<std::string>{"привёт ещё"});
  EXPECT_FALSE(Menu().CheckZuv1->isChecked());
  EXPECT_TRUE(Menu().CombiWords1->isChecked());
  EXPECT_FALSE(EngineOptions.CollectMode);
  EXPECT_EQ(FromQString(windows->DicEditForm->WordEditor->toPlainText()), "привёт");
  EXPECT_EQ(Main().StatusText().rfind("Найдено новых Ё: 1;", 0), 0u) << Main().StatusText();
  EXPECT_FALSE(Main().IsModified());
}

TEST_F(RunCommandsTest, TheMenusFollowTextSelectionAndDictionary) {
  struct Case {
    const char* name;
    const char* dictionary;  // nullptr: none
    const char* text;
    bool select;
    bool text_, sel, run;
  };
  const Case cases[] = {
      {"EmptyEditor", "всё?\r\n", "", false, false, false, false},
      {"TextWithoutSelection", "всё?\r\n", "все", false, true, false, true},
      {"TextWithSelection", "всё?\r\n", "все", true, true, true, true},
      {"RulesOnly", "*съёмк*\r\n", "все", false, true, false, true},
      {"NoDictionary", nullptr, "все", false, true, false, false},
  };
  for (const Case& c : cases) {
    if (c.dictionary) PutFile("zuv.dat", c.dictionary);
    PutFile("text.txt", c.text);
    if (!c.dictionary) dialogs.Answer(TDialogAnswer::Press(mrOk));  // the missing file
    Start({Path("text.txt")});
    if (c.select) {
      Editor().SetSelStart(0);
      Editor().SetSelLength(2);
    }
    const TMainMenu& m = Menu();
    for (QAction* item : {m.Saveas1, m.Close1, m.Selectall1, m.Find1})
      EXPECT_EQ(item->isEnabled(), c.text_) << c.name << " " << FromQString(item->text());
    for (QAction* item : {m.Cut1, m.Copy1, m.CopyToDicEdit1})
      EXPECT_EQ(item->isEnabled(), c.sel) << c.name << " " << FromQString(item->text());
    for (QAction* item : {m.ZuvBegin1, m.ZuvPos1, m.ZuvCollect1})
      EXPECT_EQ(item->isEnabled(), c.run) << c.name << " " << FromQString(item->text());
    EXPECT_TRUE(m.ClearFileList1->isEnabled()) << c.name;
    windows.reset();
    std::remove(Path("zuv.dat").c_str());
  }
}

TEST_F(RunCommandsTest, SelectAllTakesTheLastLineBreakToo) {
  PutDictionary();
  PutFile("text.txt", "аб\r\nвг\r\n");
  Start({Path("text.txt")});
  Menu().Selectall1->trigger();
  EXPECT_EQ(Editor().SelText(), "аб\r\nвг\r\n");
  QTest::keyClick(&Editor(), Qt::Key_Delete);
  EXPECT_EQ(Editor().TextLength(), 0);
  EXPECT_FALSE(Menu().Saveas1->isEnabled());
}

TEST_F(RunCommandsTest, SelectingRichTextKeepsItsSizes) {
  PutDictionary();
  PutFile("a.rtf", "{\\rtf1\\ansi\\ansicpg1251 \\fs60 \\'e5\\'f9\\'e5\\fs20  x\\par}");
  Start({Path("a.rtf")});
  Editor().SetSelStart(0);
  Editor().SetSelLength(3);
  EXPECT_EQ(Editor().CharFormatAt(1).Size, 30);
  EXPECT_FALSE(Main().IsModified());
}

// A letter a pass writes, and a word while it is asked, keep the text's own font (family,
// size, weight, style); only the colours change, on the screen as in the saved file.
// The pixels of the letters from one offset to another, '#' where the ink (of whatever
// colour, on whatever ground) covers more than half of a pixel.
std::string InkOf(TRichEdit& editor, int from, int to) {
  editor.FlushEdits();
  QTextCursor c(editor.document());
  c.setPosition(from);
  const QRect start = editor.cursorRect(c);
  c.setPosition(to);
  const QRect end = editor.cursorRect(c);
  const QImage image =
      editor.viewport()
          ->grab(QRect(start.left(), start.top(), end.left() - start.left(), start.height()))
          .toImage();
  const QColor paper = image.pixelColor(0, 0);
  const auto distance = [&](const QColor& p) {
    return std::abs(p.red() - paper.red()) + std::abs(p.green() - paper.green()) +
           std::abs(p.blue() - paper.blue());
  };
  int full = 1;  // the ink's own colour: the pixel farthest from the paper
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      full = std::max(full, distance(image.pixelColor(x, y)));
  std::string ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      ink += 2 * distance(image.pixelColor(x, y)) > full ? '#' : '.';
    ink += '\n';
  }
  return ink;
}

TEST_F(RunCommandsTest, ReplacedLettersAndAskedWordsKeepTheirFont) {
  const auto Ink = [&](int from, int to) { return InkOf(Editor(), from, to); };
  PutDictionary();
  PutFile("w.rtf", FileBytes(std::string(ZUV_RTF_FIXTURES_DIR) + "/writer-formatted.rtf"));
  Start({Path("w.rtf")});
  // "Первая строка: еще один тест, все хорошо.": ещё at 15, the asked все at 30.
  ASSERT_EQ(Editor().Line(0).substr(15, 3), "еще");
  ASSERT_EQ(Editor().Line(0).substr(30, 3), "все");
  const TCharFormat serif = Editor().CharFormatAt(15);
  ASSERT_EQ(serif.Name, "Liberation Serif");
  // The width the layout gives each letter: a letter in another face has another width.
  const auto advance = [&](int offset) {
    QTextCursor c(Editor().document());
    c.setPosition(offset);
    const int x = Editor().cursorRect(c).left();
    c.setPosition(offset + 1);
    return Editor().cursorRect(c).left() - x;
  };
  std::vector<int> before;
  for (int i = 15; i < 33; ++i)
    before.push_back(advance(i));
  std::vector<int> asked;
  std::vector<TCharFormat> askedFormats;
  std::string askedInk;
  AnsweringQuestions(
      [&](TAskForm& ask) {
        for (int i = 15; i < 33; ++i)
          asked.push_back(advance(i));
        for (int i = 30; i < 33; ++i)
          askedFormats.push_back(Editor().CharFormatAt(i));
        askedInk = Ink(30, 33);
        ask.bYe->click();
      },
      [&] { Menu().ZuvBegin1->trigger(); });
  EXPECT_EQ(Editor().Line(0).substr(15, 3), "ещё");
  EXPECT_EQ(asked, before);
  for (const TCharFormat& f : askedFormats)
    EXPECT_EQ(f, serif);
  std::vector<int> after;
  for (int i = 15; i < 33; ++i)
    after.push_back(advance(i));
  EXPECT_EQ(after, before);
  TCharFormat marked = serif;
  marked.Color = clBlue;
  EXPECT_EQ(Editor().CharFormatAt(17), marked);
  // The green, bold 30-point "Еще" of the second line: its ё is bold, 30 points and blue.
  const int line2 = Editor().LineIndex(1);
  const int big = line2 + static_cast<int>(Editor().Line(1).find("Ещё"));
  ASSERT_GE(big, line2);
  TCharFormat bigMarked = Editor().CharFormatAt(big);
  EXPECT_TRUE(bigMarked.Bold);
  EXPECT_EQ(bigMarked.Size, 30);
  bigMarked.Color = clBlue;
  EXPECT_EQ(Editor().CharFormatAt(big + 2), bigMarked);
  // The letters as drawn: the marked ё and the asked word against the same letters in black.
  const std::string markedInk = Ink(17, 18);
  Menu().ClearStat1->trigger();
  EXPECT_EQ(markedInk, Ink(17, 18));
  EXPECT_EQ(askedInk, Ink(30, 33));
  ASSERT_NE(markedInk.find('#'), std::string::npos);
  Editor().SetSelStart(17);  // marks the letter again for the file
  Editor().SetSelLength(1);
  Editor().SetSelColor(clBlue);

  dialogs.Answer(TDialogAnswer::Choose(Path("saved.rtf")));
  Menu().Saveas1->trigger();
  const std::optional<TRichText> saved = ReadRtf(FileBytes(Path("saved.rtf")));
  ASSERT_TRUE(saved);
  int offset = 0;
  for (const TTextRun& run : saved->Runs) {
    if (offset <= 17 && 17 < offset + static_cast<int>(run.Text.size())) {
      EXPECT_EQ(run.Text, "ё");
      EXPECT_EQ(run.Format, marked);
    }
    offset += static_cast<int>(run.Text.size());
  }
}

TEST_F(RunCommandsTest, F11DoesNothingOutsideTestingMode) {
  StartWith("еще\r\n");
  Activate();
  QTest::keyClick(&Main(), Qt::Key_F11);
  EXPECT_FALSE(Menu().Testing1->isVisible());
  EXPECT_EQ(Lines(), std::vector<std::string>{"еще"});
  QTest::keyClick(&Main(), Qt::Key_F9, Qt::ControlModifier);
  EXPECT_EQ(Lines(), std::vector<std::string>{"ещё"});
}

}  // namespace
}  // namespace zuv
