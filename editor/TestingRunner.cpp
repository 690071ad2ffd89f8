/*
 * Runs testing mode's "Тестирование" command on the main form. When the script has expected lines,
 * it runs the test passes with ZuvPos1Click as the action, reports a failure and relabels the
 * command. Otherwise it rebuilds the test text, disables the command and unlocks the editor for
 * free testing.
 */
#include "editor/TestingRunner.h"

#include <QAction>

#include "core/TestData.h"
#include "core/TestPasses.h"
#include "editor/MainForm.h"
#include "editor/RunCommands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

namespace {

constexpr int kTestWindowWidth = 700;

}  // namespace

void TTestingRunner::BuildTestText() {
  zuv::BuildTestText(*form_.Editor, form_.Engine->Testing);
  form_.ShowOptionMarks();
  form_.resize(kTestWindowWidth, form_.height());
  form_.SetModified(false);
  form_.Editor->SetReadOnly(true);
}

void TTestingRunner::Testing1Click() {
  TTestScript& script = form_.Engine->Testing;
  if (!script.TestExpected.empty()) {
    // A result of 0 or more counts as a failure and shows the message; a negative result shows
    // nothing.
    const int failing =
        RunTestPasses(*form_.Editor, script, [this] { form_.Runs->ZuvPos1Click(); });
    form_.ShowOptionMarks();
    if (failing >= 0) MessageBox("Тест не прошёл !", "", TMsgIcon::None, TMsgButtons::Ok, mrOk);
    form_.Menu.Testing1->setText(ToQString("Сброс теста"));
    return;
  }
  BuildTestText();
  form_.Menu.Testing1->setEnabled(false);
  form_.Editor->SetReadOnly(false);
  form_.SetStatusText("");
  // From here the engine no longer takes answers from the script, so the questions go to the user.
  script.UseTestAnswers = false;
  form_.setWindowTitle(QStringLiteral("[Free testing mode]"));
  form_.Editor->SetSelStart(0);
}

}  // namespace zuv
