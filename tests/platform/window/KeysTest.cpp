#include "platform/window/Keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "platform/pane/RichEdit.h"

namespace zuv {
namespace {

void PostKey(QObject* target, QEvent::Type type, int key, const QString& text = {}) {
  QCoreApplication::postEvent(target, new QKeyEvent(type, key, Qt::NoModifier, text));
}

// Lets the Escape poll pump at its next call.
void WaitPumpInterval() {
  QThread::msleep(kPumpInterval.count() + 10);
}

class Keys : public testing::Test {
 protected:
  void SetUp() override {
    // Nothing left over from an earlier test.
    QCoreApplication::processEvents();
    WaitEscapeReleased();
  }
  QWidget target;
};

TEST_F(Keys, AShortPressBetweenTwoQueriesIsReported) {
  EXPECT_FALSE(EscapePressed());
  PostKey(&target, QEvent::KeyPress, Qt::Key_Escape);
  PostKey(&target, QEvent::KeyRelease, Qt::Key_Escape);
  WaitPumpInterval();
  EXPECT_TRUE(EscapePressed());  // the key is up again, the press still counts
  EXPECT_FALSE(EscapePressed());
}

// The Escape that closed a message box or a menu before a command began, or that a dialog of
// the command took, reached the program through another loop: it stops nothing later.
TEST_F(Keys, APressThatAnotherLoopDeliveredIsNotReported) {
  PostKey(&target, QEvent::KeyPress, Qt::Key_Escape);
  PostKey(&target, QEvent::KeyRelease, Qt::Key_Escape);
  QCoreApplication::processEvents();
  WaitPumpInterval();
  EXPECT_FALSE(EscapePressed());
}

TEST_F(Keys, AHeldKeyIsDownUntilReleased) {
  PostKey(&target, QEvent::KeyPress, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(EscapePressed());
  EXPECT_TRUE(EscapePressed());
  PostKey(&target, QEvent::KeyRelease, Qt::Key_Escape);
  WaitEscapeReleased();  // pumps until the release arrives
  EXPECT_FALSE(EscapePressed());
}

// A window with a short-cut on Escape (the docked question panel has one) takes the press
// before it becomes a key press: the poll sees it all the same, and the short-cut does not run
// in the middle of the command.
TEST_F(Keys, APressThatAShortcutWouldTakeIsReported) {
  target.show();
  QApplication::setActiveWindow(&target);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&target));
  int taken = 0;
  QShortcut shortcut(QKeySequence(Qt::Key_Escape), &target);
  QObject::connect(&shortcut, &QShortcut::activated, [&] { ++taken; });
  QTimer::singleShot(0, [&] { QTest::keyClick(&target, Qt::Key_Escape); });
  WaitPumpInterval();
  EXPECT_TRUE(EscapePressed());
  EXPECT_EQ(taken, 0);
  // Outside a command the short-cut works as before.
  QTest::keyClick(&target, Qt::Key_Escape);
  EXPECT_EQ(taken, 1);
}

TEST_F(Keys, OtherKeysDoNotCount) {
  PostKey(&target, QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"));
  QCoreApplication::processEvents();
  EXPECT_FALSE(EscapePressed());
}

TEST_F(Keys, ThePollSeesAPressWithoutAnEventLoop) {
  PostKey(&target, QEvent::KeyPress, Qt::Key_Escape);
  PostKey(&target, QEvent::KeyRelease, Qt::Key_Escape);
  WaitPumpInterval();
  EXPECT_TRUE(EscapePressed());
}

TEST_F(Keys, ThePumpDropsUserInputButLetsTheRestThrough) {
  QLineEdit edit;
  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });
  PostKey(&edit, QEvent::KeyPress, Qt::Key_B, QStringLiteral("b"));
  const QPointF at(2, 2);
  QCoreApplication::postEvent(
      &edit, new QMouseEvent(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier));
  WaitPumpInterval();
  EXPECT_FALSE(EscapePressed());
  EXPECT_TRUE(timerRan);
  EXPECT_TRUE(edit.text().isEmpty());
  // Outside the poll, input reaches the widgets again.
  PostKey(&edit, QEvent::KeyPress, Qt::Key_C, QStringLiteral("c"));
  QCoreApplication::processEvents();
  EXPECT_EQ(edit.text(), QStringLiteral("c"));
}

TEST_F(Keys, ThePumpShowsThePanesEdits) {
  TRichEdit pane;
  pane.SetText("все ещё");
  pane.SetSelStart(4);
  pane.SetSelLength(3);
  WaitPumpInterval();
  EscapePressed();
  EXPECT_EQ(pane.textCursor().selectionStart(), 4);
  EXPECT_EQ(pane.textCursor().selectionEnd(), 7);
}

}  // namespace
}  // namespace zuv
