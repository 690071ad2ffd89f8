// Each modal window of the program comes back, with the main window, when the window manager
// minimises either while it is up: the program waits for it, and nothing would be on the
// screen.
#include <QAction>
#include <QTimer>

#include "dicedit/DicEditForm.h"
#include "editor/AboutForm.h"
#include "editor/InputForm.h"
#include "editor/StatForm.h"
#include "tests/editor/WindowFixture.h"
#include "tests/support/MinimisedWhileUp.h"

namespace zuv {
namespace {

class ModalWindowsTest : public WindowTest {};

TEST_F(ModalWindowsTest, AMinimisedModalWindowComesBackWithTheMainWindow) {
  PutDictionary();
  Start();
  const struct {
    const char* name;
    QAction* command;
    QWidget* window;
  } cases[] = {
      {"Statistics", Menu().Stat1, windows->StatForm.get()},
      {"About", Menu().About1, windows->AboutForm.get()},
      {"NumberInput", Menu().LinesBelow1, windows->InputForm.get()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Activate();
    ASSERT_TRUE(c.command->isEnabled());
    const TMinimisedWhileUp seen =
        MinimiseWhileUp(*c.window, Main(), [&] { c.command->trigger(); });
    EXPECT_TRUE(seen.Up);
    EXPECT_TRUE(seen.WindowBack);
    EXPECT_TRUE(seen.OwnerBack);
    EXPECT_FALSE(c.window->isVisible());
  }
}

// The dictionary editor is a working window with its own minimise button, and the main window
// is hidden while it is up: minimised, it stays so until the user brings it back.
TEST_F(ModalWindowsTest, TheDictionaryEditorMayBeMinimised) {
  PutDictionary();
  Start();
  TDicEditForm& dicEdit = *windows->DicEditForm;
  bool stayed = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!dicEdit.isVisible() || dicEdit.isMinimized()) return;
    dicEdit.showMinimized();
    QTest::qWait(20);
    stayed = dicEdit.isMinimized();
    dicEdit.showNormal();
    dicEdit.close();
  });
  poll.start();
  Menu().EditDic1->trigger();
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(dicEdit.isVisible());
  EXPECT_TRUE(Main().isVisible());
}

}  // namespace
}  // namespace zuv
