// Each modal window of the program comes back, with the main window, when the window manager
// minimises either while it is up: the program waits for it, and nothing would be on the
// screen.
#include <QAction>

#include "dicedit/DicEditForm.h"
#include "editor/AboutForm.h"
#include "editor/InputForm.h"
#include "editor/StatForm.h"
#include "tests/editor/WindowFixture.h"
#include "tests/platform/MinimisedWhileUp.h"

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
      // It hides the main window meanwhile.
      {"DictionaryEditor", Menu().EditDic1, windows->DicEditForm.get()},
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

}  // namespace
}  // namespace zuv
