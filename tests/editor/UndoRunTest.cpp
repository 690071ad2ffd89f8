// Undo of asked replacements in the real window: the undo answer of a question restarting
// the pass at the restored word, "Откат" (Ctrl+Z) after a run, and every edit that makes the
// records useless emptying them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include "editor/AskPanel.h"
#include "editor/ProgramState.h"
#include "tests/editor/WindowFixture.h"
#include "tests/support/EscapeWhileRunning.h"

namespace zuv {
namespace {

class UndoRunTest : public WindowTest {
 public:
  // The table of edits below reaches the window through these.
  using WindowTest::AnsweringQuestions;
  using WindowTest::dialogs;
  using WindowTest::Menu;
  using WindowTest::Path;

 protected:
  void StartWith(const std::string& text) {
    PutDictionary();
    PutFile("text.txt", text);
    Start({Path("text.txt")});
  }
  void Paint(int offset, TColor color) {
    Editor().SetSelStart(offset);
    Editor().SetSelLength(1);
    Editor().SetSelColor(color);
    Editor().SetSelStart(0);
  }
  TColor ColorAt(int offset) const { return Editor().CharFormatAt(offset).Color; }
  std::string Undo1Caption() const { return FromQString(Menu().Undo1->text()); }

  // One asked replacement: "все" becomes "всё" after a question.
  void RunOneAskedReplacement() {
    AnsweringQuestions([](TAskForm& ask) { ask.bZuv->click(); },
                       [&] { Menu().ZuvBegin1->trigger(); });
    ASSERT_TRUE(Menu().Undo1->isEnabled());
  }
};

// What a question showed: the text at that moment and the undo button.
struct TAsked {
  std::string text;
  bool undoEnabled;
  std::string undoCaption;
  bool operator==(const TAsked&) const = default;
};
void PrintTo(const TAsked& a, std::ostream* os) {
  *os << a.text << " | " << a.undoEnabled << " | " << a.undoCaption;
}

TEST_F(UndoRunTest, UndoAnswersRestoreOneLetterEachNewestFirstInItsColour) {
  StartWith("все все все все");
  Paint(2, clRed);
  Paint(6, clGreen);
  Paint(10, clNavy);
  const int answers[] = {arZuv, arZuv, arZuv, arUndo, arUndo, arUndo, arCancel};
  std::vector<TAsked> asked;
  AnsweringQuestions(
      [&](TAskForm& ask) {
        asked.push_back({Editor().Line(0), ask.bUndo->isEnabled(), FromQString(ask.bUndo->text())});
        const size_t i = asked.size() - 1;
        ask.done(i < std::size(answers) ? answers[i] : arCancel);
      },
      [&] { Menu().ZuvBegin1->trigger(); });
  const std::string last = "Откат \"все -> всё\"";
  EXPECT_EQ(asked, (std::vector<TAsked>{{"все все все все", false, "Откат"},
                                        {"всё все все все", true, last},
                                        {"всё всё все все", true, last},
                                        {"всё всё всё все", true, last},
                                        {"всё всё все все", true, last},
                                        {"всё все все все", true, last},
                                        {"все все все все", false, "Откат"}}));
  EXPECT_EQ(Editor().Line(0), "все все все все");
  EXPECT_EQ(ColorAt(2), clRed);
  EXPECT_EQ(ColorAt(6), clGreen);
  EXPECT_EQ(ColorAt(10), clNavy);
  EXPECT_FALSE(Menu().Undo1->isEnabled());
}

TEST_F(UndoRunTest, CtrlZAfterARunTakesBackTheAskedReplacementsOneAtATime) {
  StartWith("все еще\r\nи все\r\n");
  Paint(2, clGreen);
  EXPECT_FALSE(Menu().Undo1->isEnabled());
  EXPECT_EQ(Undo1Caption(), "Откат");
  AnsweringQuestions([](TAskForm& ask) { ask.bZuv->click(); },
                     [&] { Menu().ZuvBegin1->trigger(); });
  ASSERT_EQ(Lines(), (std::vector<std::string>{"всё ещё", "и всё"}));
  EXPECT_TRUE(Menu().Undo1->isEnabled());
  EXPECT_EQ(Undo1Caption(), "Откат \"все -> всё\"");

  Activate();
  Editor().setFocus();
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"всё ещё", "и все"}));
  EXPECT_EQ(ColorAt(13), clBlack);
  EXPECT_EQ(Editor().SelStart(), 11);  // the start of the word
  EXPECT_TRUE(Menu().Undo1->isEnabled());
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  // Only the asked word comes back: "ещё" was written without a question.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"все ещё", "и все"}));
  EXPECT_EQ(ColorAt(2), clGreen);
  EXPECT_EQ(Editor().SelStart(), 0);
  EXPECT_FALSE(Menu().Undo1->isEnabled());
  EXPECT_EQ(Undo1Caption(), "Откат");
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"все ещё", "и все"}));
}

TEST_F(UndoRunTest, ResettingTheStatisticsKeepsTheRecords) {
  StartWith("и все");
  RunOneAskedReplacement();
  Menu().ClearStat1->trigger();
  EXPECT_TRUE(Menu().Undo1->isEnabled());
  Menu().Undo1->trigger();
  EXPECT_EQ(Lines(), std::vector<std::string>{"и все"});
}

// Escape is no edit: the records of the answers stay after a pass that Escape stops between
// questions, with the questions in the window or on the panel, as after one that ends by
// itself; and an Escape in the idle text keeps them too.
TEST_F(UndoRunTest, EscapeKeepsTheRecords) {
  const TLongPassText pass;
  StartWith("все\r\n" + pass.Text());
  // Pressed in the text right after the answer: the pass takes it at its next look at the
  // keyboard and stops there (or, should it end first, the idle text takes it).
  const auto pressEscape = [&] {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(
          &Editor(), new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
  };
  for (const bool docked : {false, true}) {
    SCOPED_TRACE(docked ? "docked" : "window");
    if (docked) Menu().ToDockAskForm1->trigger();
    Editor().SetText("все\r\n" + pass.Text());
    Activate();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (docked && Main().AskPanel->Waiting() && Main().AskPanel->Answer == 0) {
        Main().AskPanel->bZuv->click();
        pressEscape();
      } else if (!docked && Ask().isVisible()) {
        Ask().bZuv->click();
        pressEscape();
      }
    });
    poll.start();
    Menu().ZuvBegin1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Editor().Line(0), "всё");
    EXPECT_TRUE(Menu().Undo1->isEnabled());
    EXPECT_EQ(Undo1Caption(), "Откат \"все -> всё\"");
  }
  Editor().setFocus();
  QTest::keyClick(&Editor(), Qt::Key_Escape);
  EXPECT_TRUE(Menu().Undo1->isEnabled());
  Menu().Undo1->trigger();
  EXPECT_EQ(Editor().Line(0), "все");
}

struct EditCase {
  const char* name;
  std::function<void(UndoRunTest&, TMainForm&, TRichEdit&)> edit;
};
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class UndoEditTest : public UndoRunTest, public ::testing::WithParamInterface<EditCase> {};

// Records hold offsets into the text: any edit of it by the user leaves none behind.
TEST_P(UndoEditTest, EmptiesTheStacks) {
  StartWith("слово и все");
  PutFile("other.txt", "другой текст");
  RunOneAskedReplacement();
  Activate();
  Editor().setFocus();
  Editor().SetSelStart(0);
  GetParam().edit(*this, Main(), Editor());
  EXPECT_FALSE(Menu().Undo1->isEnabled());
  EXPECT_EQ(Undo1Caption(), "Откат");
  Menu().Undo1->trigger();
  EXPECT_FALSE(Main().Undo.HasRecords());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoEditTest,
    ::testing::Values(
        EditCase{"TypedCharacter", [](UndoRunTest&, TMainForm&,
                                      TRichEdit& e) { QTest::keyClicks(&e, QStringLiteral("x")); }},
        EditCase{"Backspace",
                 [](UndoRunTest&, TMainForm&, TRichEdit& e) {
                   e.SetSelStart(3);
                   QTest::keyClick(&e, Qt::Key_Backspace);
                 }},
        EditCase{"DeleteKey", [](UndoRunTest&, TMainForm&,
                                 TRichEdit& e) { QTest::keyClick(&e, Qt::Key_Delete); }},
        EditCase{"Paste",
                 [](UndoRunTest&, TMainForm& m, TRichEdit&) {
                   QApplication::clipboard()->setText(QStringLiteral("abc "));
                   m.Menu.Paste1->trigger();
                 }},
        EditCase{"Cut",
                 [](UndoRunTest&, TMainForm& m, TRichEdit& e) {
                   e.SetSelLength(2);
                   m.Menu.Cut1->trigger();
                 }},
        EditCase{"Drop",
                 [](UndoRunTest&, TMainForm&, TRichEdit& e) {
                   QMimeData data;
                   data.setText(QStringLiteral("abc "));
                   const QPoint at = e.cursorRect(QTextCursor(e.document())).center();
                   QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                   QCoreApplication::sendEvent(e.viewport(), &enter);
                   QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                   QCoreApplication::sendEvent(e.viewport(), &move);
                   QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                   QCoreApplication::sendEvent(e.viewport(), &drop);
                   ASSERT_EQ(e.Line(0).substr(0, 4), "abc ");
                 }},
        EditCase{"FileLoad",
                 [](UndoRunTest& t, TMainForm&, TRichEdit&) {
                   t.dialogs.Answer(TDialogAnswer::Press(mrYes));  // the edited text
                   t.dialogs.Answer(TDialogAnswer::Choose(t.Path("other.txt")));
                   t.Menu().Open1->trigger();
                 }},
        EditCase{"ClearingTheWindow",
                 [](UndoRunTest& t, TMainForm&, TRichEdit&) {
                   t.dialogs.Answer(TDialogAnswer::Press(mrYes));
                   t.Menu().Close1->trigger();
                 }},
        EditCase{"ANewRun",
                 [](UndoRunTest& t, TMainForm&, TRichEdit&) {
                   t.AnsweringQuestions([](TAskForm& ask) { ask.bCancel->click(); },
                                        [&] { t.Menu().ZuvBegin1->trigger(); });
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv
