// What a busy docked run keeps from the user: left clicks in the text, maximising and the
// window system's close, and the main menu with its short-cuts.
#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>

#include "editor/BusyFilters.h"
#include "editor/MainMenu.h"
#include "tests/editor/AskPanelFixture.h"

namespace zuv {
namespace {

class BusyFiltersTest : public AskPanelFixture {
 protected:
  BusyFiltersTest() {
    editor->SetText("первая строка\r\nвторая строка");
    editor->SetSelStart(3);
    editor->FlushEdits();
  }
  // Where the fifth letter of the second line is drawn.
  QPoint PointOfSecondLine() const {
    QTextCursor c(editor->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    return editor->cursorRect(c).center();
  }
  // A close as the window system sends it (close button, Alt+F4); true when accepted.
  bool SystemClose() {
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::instance()->notify(&window, &close);
    return close.isAccepted();
  }

  bool armed = true;
  TBusyFilters filters{window, *editor, [this] { return armed; }};
};

TEST_F(BusyFiltersTest, LeftClicksInTheTextAreIgnoredWhileArmed) {
  panel->bYe->setEnabled(true);
  panel->bYe->setFocus();
  const QPoint at = PointOfSecondLine();
  QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(editor->SelStart(), 3);
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_TRUE(panel->bYe->hasFocus());
  // Other buttons still reach the text.
  QTest::mouseClick(editor->viewport(), Qt::RightButton, Qt::NoModifier, at);

  armed = false;
  QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(editor->SelStart(), 15 + 4);
}

TEST_F(BusyFiltersTest, TheWindowSystemCannotCloseOrMaximiseWhileArmed) {
  EXPECT_FALSE(SystemClose());
  EXPECT_TRUE(window.isVisible());
  window.showMaximized();
  QTest::qWait(20);
  EXPECT_FALSE(window.isMaximized());

  armed = false;
  window.showMaximized();
  QTest::qWait(20);
  EXPECT_TRUE(window.isMaximized());
  window.showNormal();
  EXPECT_TRUE(SystemClose());
}

TEST_F(BusyFiltersTest, TheProgramsOwnCloseGoesToTheWindow) {
  QCloseEvent close;
  QCoreApplication::sendEvent(&window, &close);
  EXPECT_TRUE(close.isAccepted());
}

TEST_F(BusyFiltersTest, ADisabledMainMenuRunsNoShortCut) {
  TMainMenu menu;
  BuildMainMenu(*window.menuBar(), menu);
  window.menuBar()->show();  // built after the window was shown
  int undos = 0;
  QObject::connect(menu.Undo1, &QAction::triggered, [&] { ++undos; });
  menu.Undo1->setEnabled(true);
  panel->bYe->setEnabled(true);
  panel->bYe->setFocus();

  EnableMainMenu(menu, false);
  for (QMenu* m : TopLevelMenus(menu))
    EXPECT_FALSE(m->menuAction()->isEnabled());
  QTest::keyClick(panel->bYe, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(undos, 0);

  EnableMainMenu(menu, true);
  for (QMenu* m : TopLevelMenus(menu))
    EXPECT_TRUE(m->menuAction()->isEnabled());
  QTest::keyClick(panel->bYe, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(undos, 1);
}

}  // namespace
}  // namespace zuv
