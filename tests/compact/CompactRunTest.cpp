// zuvmini's pass from its menu in the real window: silent changes with their status line,
// the three-answer question with its title, captions and focus, and the stop answer.
#include <QPushButton>
#include <QTextEdit>

#include "common/AskWindow.h"
#include "tests/compact/CompactWindowFixture.h"
#include "tests/support/EscapeWhileRunning.h"

namespace zuvmini {
namespace {

class CompactRunTest : public CompactWindowTest {
 protected:
  void StartWithText(const std::string& dictionary, const std::string& text) {
    PutDictionary(dictionary);
    PutFile("text.txt", text);
    Start({"text.txt"});
  }
  // A question as it was shown.
  struct TShownQuestion {
    std::string Title;
    std::string Ye;
    std::string Zuv;
    std::string Context;
    bool FocusOnYe = false;
    bool FocusOnZuv = false;
    bool TitleFits = false;
  };
  // Runs from the start; each question is recorded and answered by the next key.
  std::vector<TShownQuestion> RunAnswering(std::vector<Qt::Key> keys) {
    std::vector<TShownQuestion> shown;
    AnsweringQuestions(
        [&](TAskForm& ask) {
          shown.push_back({zuv::FromQString(ask.windowTitle()), zuv::FromQString(ask.bYe->text()),
                           zuv::FromQString(ask.bZuv->text()),
                           zuv::FromQString(ask.reContext->toPlainText()),
                           ask.focusWidget() == ask.bYe, ask.focusWidget() == ask.bZuv,
                           ask.width() >= zuv::TitleBarWidth(ask.windowTitle())});
          if (keys.empty()) {
            ADD_FAILURE() << "unexpected question";
            ask.reject();
            return;
          }
          const Qt::Key key = keys.front();
          keys.erase(keys.begin());
          QTest::keyClick(&ask, key);
        },
        [&] { Menu().ZuvBegin1->trigger(); });
    EXPECT_TRUE(keys.empty());
    return shown;
  }
};

TEST_F(CompactRunTest, ACertainWordChangesWithoutAQuestion) {
  StartWithText("ёлка\r\n", "Елка");
  EXPECT_TRUE(RunAnswering({}).empty());
  EXPECT_EQ(Editor().Line(0), "Ёлка");
  EXPECT_EQ(Editor().CharFormatAt(0).Color, zuv::clBlue);
  EXPECT_EQ(Status(), Counts(1, 0, 0, 0));
  EXPECT_TRUE(Main().IsModified());

  Editor().SetText("Елка");
  Menu().ProposeLast1->trigger();
  EXPECT_TRUE(RunAnswering({}).empty());
  EXPECT_EQ(Editor().Line(0), "Елка");
  EXPECT_EQ(Status(), Counts(0, 0, 0, 0));
}

TEST_F(CompactRunTest, AZuvWordUnknownToTheDictionaryIsAskedBackToYe) {
  StartWithText("ёлка\r\n", "Это всё");
  Menu().CheckZuv1->trigger();
  const std::vector<TShownQuestion> shown = RunAnswering({Qt::Key_1});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Title, "Возможно, здесь должно быть \"Е\"");
  EXPECT_EQ(shown[0].Ye, "все (&1)");
  EXPECT_EQ(shown[0].Zuv, "всё (&2)");
  EXPECT_EQ(shown[0].Context, "Это всё");
  EXPECT_TRUE(shown[0].FocusOnYe);
  EXPECT_EQ(Editor().Line(0), "Это все");
  EXPECT_EQ(Status(), Counts(0, 0, 0, 1));
}

// A window manager cut a title wider than the window; the title is why the user is asked.
TEST_F(CompactRunTest, EachQuestionWindowIsAsWideAsItsTitle) {
  StartWithText("всё?\r\nёлка\r\n", "все елка всё");
  Menu().AlwaysAsk1->trigger();
  Menu().CheckZuv1->trigger();
  const std::vector<TShownQuestion> shown = RunAnswering({Qt::Key_1, Qt::Key_1, Qt::Key_1});
  ASSERT_EQ(shown.size(), 3u);
  for (const TShownQuestion& question : shown)
    EXPECT_TRUE(question.TitleFits) << question.Title;
}

TEST_F(CompactRunTest, AHyphenEndsAWordAndTheLineStaysACandidate) {
  dialogs.Answer(zuv::TDialogAnswer::Press(zuv::mrOk));  // палки has no ё
  StartWithText("ёлки\r\nпалки?\r\n", "елки-палки");
  const std::vector<TShownQuestion> shown = RunAnswering({Qt::Key_2});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Title, "Выберите верный вариант");
  EXPECT_EQ(shown[0].Zuv, "палки (&2)");
  EXPECT_TRUE(shown[0].FocusOnYe);
  EXPECT_EQ(Editor().Line(0), "ёлки-палки");
  EXPECT_EQ(Status(), Counts(2, 1, 0, 0));
}

TEST_F(CompactRunTest, StopKeepsTheChangesBeforeIt) {
  StartWithText("всё?\r\nёлка\r\nещё\r\n", "еще все елка\r\nеще");
  const std::vector<TShownQuestion> shown = RunAnswering({Qt::Key_Escape});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(Editor().Line(0), "ещё все елка");
  EXPECT_EQ(Editor().Line(1), "еще");
  EXPECT_EQ(Status(), Counts(1, 0, 0, 0));
  // The next pass counts from zero and remembers nothing of the stop.
  EXPECT_EQ(RunAnswering({Qt::Key_2}).size(), 1u);
  EXPECT_EQ(Editor().Line(0), "ещё всё ёлка");
  EXPECT_EQ(Status(), Counts(3, 1, 0, 0));
}

// Escape pressed while the pass works stops it at the next word, as the stop answer does.
TEST_F(CompactRunTest, EscapeStopsARunningPass) {
  const zuv::TLongPassText pass;
  StartWithText("ещё\r\n", pass.Text());
  QApplication::setActiveWindow(&Main());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  pass.RunStoppedByEscape(Editor(), [&] { Menu().ZuvBegin1->trigger(); });
}

// A question brings the program back when its window was minimised during the run, and the
// question does not stay minimised.
TEST_F(CompactRunTest, AQuestionBringsTheMinimisedProgramIntoView) {
  StartWithText("всё?\r\n", "все все");
  std::vector<bool> mainShown;
  bool questionMinimised = false;
  Main().showMinimized();
  AnsweringQuestions(
      [&](TAskForm& ask) {
        if (!questionMinimised) {
          mainShown.push_back(!Main().isMinimized());
          ask.setWindowState(Qt::WindowMinimized);
          questionMinimised = true;
          return;
        }
        EXPECT_FALSE(ask.isMinimized() || Main().isMinimized());
        questionMinimised = false;
        Main().showMinimized();
        QTest::keyClick(&ask, Qt::Key_2);
      },
      [&] { Menu().ZuvBegin1->trigger(); });
  EXPECT_EQ(mainShown, (std::vector<bool>{true, true}));
  EXPECT_EQ(Editor().Line(0), "всё всё");
}

TEST_F(CompactRunTest, ARealTextWithTheDeliveredDictionary) {
  PutFile("zuv.dat", zuv::FileBytes(ZUV_DATA_DIR "/zuv.dat"));
  PutFile("evening.txt", zuv::FileBytes(ZUV_TEST_DATA_DIR "/evening.txt"));
  Start({"evening.txt"});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Status(), "Словарь: 70116 словоформ, 2176 правил");
  std::vector<TShownQuestion> shown;
  AnsweringQuestions(
      [&](TAskForm& ask) {
        // The whole context fits its pane, from the first question on.
        EXPECT_LE(ask.reContext->document()->idealWidth(), ask.reContext->viewport()->width());
        shown.push_back({zuv::FromQString(ask.windowTitle()),
                         zuv::FromQString(ask.bYe->text()),
                         zuv::FromQString(ask.bZuv->text()),
                         {},
                         false,
                         false});
        QTest::keyClick(&ask, Qt::Key_1);
      },
      [&] { Menu().ZuvBegin1->trigger(); });
  EXPECT_EQ(Editor().Line(0), "Ещё вчера в комнате стояла ёлка. Все игрушки висели на ней,");
  EXPECT_EQ(Editor().Line(1), "и мы ещё долго смотрели на её огни.");
  EXPECT_EQ(Editor().Line(2), "Утром все ушли гулять, а ёлка осталась одна.");
  std::vector<std::string> asked;
  for (const TShownQuestion& q : shown)
    asked.push_back(q.Ye);
  EXPECT_EQ(asked, (std::vector<std::string>{"Все (&1)", "все (&1)"}));
}

}  // namespace
}  // namespace zuvmini
