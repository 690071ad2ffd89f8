// A modal window does not stay minimised, nor does the window it belongs to, while it is up:
// the program would wait for a window out of sight. With no modal window up, a window stays
// as the user leaves it.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMessageBox>

#include "platform/window/ModalInView.h"
#include "tests/support/MinimisedWhileUp.h"

namespace zuv {
namespace {

TEST(ModalInView, AMinimisedModalWindowAndTheWindowItBelongsToComeBack) {
  KeepModalWindowsInView();
  QMainWindow owner;
  owner.resize(300, 200);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание"), QStringLiteral("Продолжить?"),
                  QMessageBox::Yes | QMessageBox::No, &owner);
  const struct {
    const char* name;
    bool box, owner;  // minimised
  } cases[] = {{"Box", true, false}, {"Owner", false, true}, {"Both", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TMinimisedWhileUp seen = MinimiseWhileUp(
        box, owner, [&] { box.exec(); }, c.box, c.owner);
    EXPECT_TRUE(seen.Up);
    EXPECT_TRUE(seen.WindowBack);
    EXPECT_TRUE(seen.OwnerBack);
    EXPECT_FALSE(box.isVisible());
  }
  owner.showMinimized();
  QTest::qWait(20);
  EXPECT_TRUE(owner.isMinimized());
}

}  // namespace
}  // namespace zuv
