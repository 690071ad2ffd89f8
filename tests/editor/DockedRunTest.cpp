// A restoration run with the questions on the panel docked in the main window: its looks
// between and during questions, what the busy run keeps from the user, the answers, the hot
// keys shared with the dialog and the settings, and the end of the program during a question.
#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QThread>
#include <QUrl>

#include "editor/AskPanel.h"
#include "editor/ProgramState.h"
#include "editor/WindowSettings.h"
#include "platform/pane/QtFormat.h"
#include "tests/editor/WindowFixture.h"

namespace zuv {
namespace {

class DockedRunTest : public WindowTest {
 protected:
  void StartDocked(const std::string& text) {
    PutDictionary();
    PutFile("text.txt", text);
    Start({Path("text.txt")});
    Menu().ToDockAskForm1->trigger();
    ASSERT_TRUE(ToDockAskForm);
    Activate();
  }
  TAskPanel& Panel() const { return *Main().AskPanel; }
  std::string Title() const { return FromQString(Panel().lCaption->text()); }
  QColor TitleColor() const { return Panel().lCaption->palette().color(QPalette::WindowText); }
  QColor PanelColor() const { return Panel().AskColorRect->Brush().color(); }
  bool MenuEnabled() const {
    for (QMenu* m : TopLevelMenus(Menu()))
      if (m->menuAction()->isEnabled()) return true;
    return false;
  }

  // Runs a pass from the start; every question waiting on the panel goes to answer.
  void RunDocked(const std::function<void(TAskPanel&)>& answer) {
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (Panel().Waiting() && Panel().Answer == 0) answer(Panel());
    });
    poll.start();
    Menu().ZuvBegin1->trigger();
  }
};

TEST_F(DockedRunTest, ThePanelWaitsBetweenQuestionsAndAsksInItsColours) {
  StartDocked("все еще все\r\n");
  struct TLook {
    std::string title;
    QColor titleColor, panelColor;
    bool buttonsEnabled, menuEnabled, frozen;
  };
  std::vector<TLook> asking, between;
  QTimer look;
  look.setInterval(2);
  QObject::connect(&look, &QTimer::timeout, [&] {
    // The pass lets events through now and then between questions.
    if (Main().Busy && !Panel().Waiting())
      between.push_back(
          {Title(), TitleColor(), PanelColor(), Panel().bYe->isEnabled(), MenuEnabled(), false});
  });
  look.start();
  RunDocked([&](TAskPanel& p) {
    asking.push_back({Title(), TitleColor(), PanelColor(), p.bYe->isEnabled(), MenuEnabled(),
                      Main().minimumSize() == Main().maximumSize()});
    p.bZuv->click();
    // Long enough for the pass to let events through before the next question.
    QThread::msleep(2 * kPumpInterval.count());
  });
  ASSERT_EQ(asking.size(), 2u);
  for (const TLook& l : asking) {
    EXPECT_EQ(l.title, "Выберите верный вариант");
    EXPECT_EQ(l.titleColor, ToQColor(clNavy));
    EXPECT_EQ(l.panelColor, ToQColor(0xFFC0C0));
    EXPECT_TRUE(l.buttonsEnabled);
    EXPECT_FALSE(l.menuEnabled);
    EXPECT_TRUE(l.frozen);
  }
  ASSERT_FALSE(between.empty());
  for (const TLook& l : between) {
    EXPECT_EQ(l.title, "Подождите или нажмите Esc");
    EXPECT_EQ(l.panelColor, ToQColor(0xC0C0FF));
    EXPECT_FALSE(l.buttonsEnabled);
    EXPECT_FALSE(l.menuEnabled);
  }
  EXPECT_EQ(Lines(), std::vector<std::string>{"всё ещё всё"});
  // After the run: panel hidden, menu back, window resizable again.
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_TRUE(MenuEnabled());
  EXPECT_EQ(Main().maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_EQ(Main().minimumWidth(), Panel().AskBevel->width());
  EXPECT_FALSE(Editor().isReadOnly());
}

TEST_F(DockedRunTest, ADoubtfulWordGetsARedTitle) {
  StartDocked("еще");
  Menu().AlwaysAsk1->trigger();  // ещё is then asked, though the dictionary is sure
  std::string title;
  QColor color;
  RunDocked([&](TAskPanel& p) {
    title = Title();
    color = TitleColor();
    p.bCancel->click();
  });
  EXPECT_EQ(title, "Вероятно, здесь должна быть \"Ё\"");
  EXPECT_EQ(color, ToQColor(clRed));
}

TEST_F(DockedRunTest, WhileBusyTheTextTheMenuAndTheWindowAreOutOfReach) {
  StartDocked("все еще\r\nвторая строка\r\n");
  int selStart = -1, selLength = -1;
  bool undoShortcut = false, closed = false, maximized = false;
  QObject::connect(Menu().Undo1, &QAction::triggered, [&] { undoShortcut = true; });
  RunDocked([&](TAskPanel& p) {
    QTextCursor c(Editor().document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    const QPoint at = Editor().cursorRect(c).center();
    QTest::mouseClick(Editor().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(Editor().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    selStart = Editor().SelStart();
    selLength = Editor().SelLength();
    QTest::keyClick(p.bYe, Qt::Key_F9);
    QTest::keyClick(p.bYe, Qt::Key_Z, Qt::ControlModifier);
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::instance()->notify(&Main(), &close);
    closed = close.isAccepted();
    Main().showMaximized();
    QTest::qWait(20);
    maximized = Main().isMaximized();
    p.bCancel->click();
  });
  EXPECT_EQ(selStart, 0);  // the asked word stays selected
  EXPECT_EQ(selLength, 3);
  EXPECT_FALSE(undoShortcut);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(maximized);
  EXPECT_TRUE(Main().isVisible());
  EXPECT_FALSE(Main().Busy);

  // After the run the mouse moves the caret again.
  QTextCursor c(Editor().document()->findBlockByNumber(1));
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
  QTest::mouseClick(Editor().viewport(), Qt::LeftButton, Qt::NoModifier,
                    Editor().cursorRect(c).center());
  EXPECT_EQ(Editor().SelStart(), 9 + 3);
}

// A window manager takes a window of one fixed size out of its maximised state: a maximised
// window keeps its state through the run, and a question keeps it from any other state.
TEST_F(DockedRunTest, AMaximisedWindowStaysMaximisedThroughARun) {
  StartDocked("все все");
  Main().showMaximized();
  QTest::qWait(20);
  ASSERT_TRUE(Main().isMaximized());
  std::vector<bool> fixedSize, maximized;
  RunDocked([&](TAskPanel& p) {
    fixedSize.push_back(Main().minimumSize() == Main().maximumSize());
    Main().showNormal();  // as a double click on the title bar
    QTest::qWait(20);
    maximized.push_back(Main().isMaximized());
    p.bZuv->click();
  });
  EXPECT_EQ(fixedSize, (std::vector<bool>{false, false}));
  EXPECT_EQ(maximized, (std::vector<bool>{true, true}));
  EXPECT_TRUE(Main().isMaximized());
  EXPECT_EQ(Lines(), std::vector<std::string>{"всё всё"});
  // Between runs the window is the user's.
  Main().showNormal();
  QTest::qWait(20);
  EXPECT_FALSE(Main().isMaximized());
}

// Minimising and restoring the window shows it again: the run, its question and its panel
// go on as they were, both during a question and while the pass works between questions.
TEST_F(DockedRunTest, MinimisingAndRestoringTheWindowKeepsTheRunAndItsQuestion) {
  StartDocked("все все все");
  const auto minimiseAndRestore = [&] {
    Main().showMinimized();
    QTest::qWait(10);
    Main().showNormal();
    QTest::qWait(10);
    // What the window system sends when it maps the window again.
    QShowEvent shown;
    QSpontaneKeyEvent::setSpontaneous(&shown);
    QCoreApplication::instance()->notify(&Main(), &shown);
  };
  int question = 0;
  bool restoredBetween = false;
  struct TLook {
    bool panelVisible, buttonsEnabled, menuEnabled, frozen;
  };
  std::vector<TLook> looks;
  QTimer between;
  between.setInterval(1);
  QObject::connect(&between, &QTimer::timeout, [&] {
    if (Main().Busy && !Panel().Waiting() && !restoredBetween) {
      restoredBetween = true;
      minimiseAndRestore();
    }
  });
  between.start();
  RunDocked([&](TAskPanel& p) {
    ++question;
    minimiseAndRestore();
    looks.push_back({p.isVisible(), p.bZuv->isEnabled(), MenuEnabled(),
                     Main().minimumSize() == Main().maximumSize()});
    p.bZuv->click();
    if (p.Answer == 0) p.SetAnswer(arCancel);  // a dead panel would keep the run for ever
    QThread::msleep(2 * kPumpInterval.count());
  });
  EXPECT_EQ(question, 3);
  EXPECT_TRUE(restoredBetween);
  for (const TLook& l : looks) {
    EXPECT_TRUE(l.panelVisible);
    EXPECT_TRUE(l.buttonsEnabled);
    EXPECT_FALSE(l.menuEnabled);
    EXPECT_TRUE(l.frozen);
  }
  EXPECT_EQ(Lines(), std::vector<std::string>{"всё всё всё"});
  EXPECT_FALSE(Main().Busy);
  EXPECT_TRUE(MenuEnabled());
  EXPECT_FALSE(Panel().isVisible());
}

// A file dropped while a question waits would be loaded under the pass, which then writes
// its answer into the new text: the window and the text refuse the drop.
TEST_F(DockedRunTest, AFileDroppedWhileAQuestionWaitsIsRefused) {
  StartDocked("все светло.");
  PutFile("other.txt", "светло.\r\n");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(ToQString(Path("other.txt")))});
  // A drag enters the widget, and the drop follows where the entry was accepted.
  const auto dropOn = [&](QWidget* target) {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return enter.isAccepted() || drop.isAccepted();
  };
  std::vector<std::string> accepted;
  RunDocked([&](TAskPanel& p) {
    for (QWidget* target : {static_cast<QWidget*>(&Main()), Editor().viewport()})
      if (dropOn(target)) accepted.push_back(target->metaObject()->className());
    p.bZuv->click();
  });
  EXPECT_EQ(accepted, std::vector<std::string>{});
  EXPECT_EQ(CurrentFileName, Path("text.txt"));
  EXPECT_EQ(Lines(), std::vector<std::string>{"всё светло."});
  // After the run a drop opens the file again.
  dialogs.Answer(TDialogAnswer::Press(mrYes));  // leave the edited text
  EXPECT_TRUE(dropOn(Editor().viewport()));
  EXPECT_EQ(CurrentFileName, Path("other.txt"));
}

TEST_F(DockedRunTest, AnswersByButtonHotKeyAndEscape) {
  StartDocked("все все все все");
  int question = 0;
  RunDocked([&](TAskPanel& p) {
    switch (question++) {
      case 0:
        p.bZuv->click();
        break;
      case 1:
        QTest::keyClicks(p.focusWidget(), QStringLiteral("1"));  // the е form
        break;
      case 2:
        // A mnemonic clicks the button a moment later, as a click would show.
        QTest::keyClick(p.focusWidget(), Qt::Key_2, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.Answer != 0; }));
        break;
      default:
        QTest::keyClick(p.focusWidget(), Qt::Key_Escape);
    }
  });
  EXPECT_EQ(question, 4);
  EXPECT_EQ(Lines(), std::vector<std::string>{"всё все всё все"});
  EXPECT_FALSE(Main().Busy);
}

TEST_F(DockedRunTest, AnUndoAnswerOnThePanelAsksTheWordAgain) {
  StartDocked("все все");
  std::vector<std::string> asked;
  RunDocked([&](TAskPanel& p) {
    asked.push_back(Editor().Line(0) + "|" + (p.bUndo->isEnabled() ? "undo" : "-"));
    (asked.size() == 1 ? p.bZuv : asked.size() == 2 ? p.bUndo : p.bCancel)->click();
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"все все|-", "всё все|undo", "все все|-"}));
}

TEST_F(DockedRunTest, AHotKeyChangedOnThePanelServesTheDialogAndIsSaved) {
  StartDocked("все все все");
  int question = 0;
  std::string refused;
  RunDocked([&](TAskPanel& p) {
    if (question++ == 0) {
      QTest::mouseClick(p.bYe, Qt::RightButton);
      QTest::keyClicks(p.HotKeyEdit, QStringLiteral("3"));
      QTest::keyClick(p.HotKeyEdit, Qt::Key_Return);
      refused = FromQString(p.bYe->text());
      QTest::mouseClick(p.bYe, Qt::RightButton);
      QTest::keyClicks(p.HotKeyEdit, QStringLiteral("q"));
      QTest::keyClick(p.HotKeyEdit, Qt::Key_Return);
      QTest::keyClicks(p.focusWidget(), QStringLiteral("q"));
    } else {
      p.bCancel->click();
    }
  });
  EXPECT_EQ(refused, "все (&1)");
  EXPECT_EQ(ButtonHotKeys, "Q234");
  EXPECT_EQ(Lines(), std::vector<std::string>{"все все все"});
  EXPECT_EQ(question, 2);

  // The dialog's next question shows the same key.
  Menu().ToDockAskForm1->trigger();
  std::string dialogCaption;
  AnsweringQuestions(
      [&](TAskForm& ask) {
        dialogCaption = FromQString(ask.bYe->text());
        ask.bCancel->click();
      },
      [&] { Menu().ZuvBegin1->trigger(); });
  EXPECT_EQ(dialogCaption, "все (&Q)");

  dialogs.Answer(TDialogAnswer::Press(mrYes));  // leave the edited text
  ASSERT_TRUE(Close());
  EXPECT_NE(FileBytes(Path("zuv.ini")).find("ButtonHotKeys=Q234"), std::string::npos);
}

TEST_F(DockedRunTest, EndingTheProgramDuringAQuestionAsksAboutTheTextAndEndsThePass) {
  StartDocked("все все все");
  int question = 0;
  bool closedWhileAsked = true;
  RunDocked([&](TAskPanel& p) {
    if (question++ == 0) {
      p.bZuv->click();
      return;
    }
    // The program's own end (not the window system's close button): first refused...
    dialogs.Answer(TDialogAnswer::Press(mrNo));
    closedWhileAsked = Main().close();
    EXPECT_TRUE(p.Waiting());
    EXPECT_EQ(p.Answer, 0);
    // ...then accepted: the pass stops here, and the window closes after it.
    dialogs.Answer(TDialogAnswer::Press(mrYes));
    Main().close();
  });
  EXPECT_FALSE(closedWhileAsked);
  EXPECT_EQ(question, 2);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Text,
            "Результаты редактирования будут потеряны. Продолжить операцию?");
  EXPECT_EQ(Lines(), std::vector<std::string>{"всё все все"});
  EXPECT_FALSE(Main().Busy);
  QTest::qWait(20);
  EXPECT_FALSE(Main().isVisible());
  // Closed as any close is: the settings are saved.
  EXPECT_NE(FileBytes(Path("zuv.ini")).find("ButtonHotKeys="), std::string::npos);
}

}  // namespace
}  // namespace zuv
