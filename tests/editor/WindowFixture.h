// The program zuv started for one test: its seven windows, a fresh program directory of its
// own (so the real one is never written), the dialog service scripted, and the first idle
// moment's work done. Questions of a pass are answered by a function the test gives.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/ProgramWindows.h"
#include "editor/TestingRunner.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileName.h"
#include "platform/pane/RichEdit.h"
#include "tests/support/AnswerWhileShown.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedDialogsFixture.h"
#include "tests/support/TempDir.h"

namespace zuv {

class WindowTest : public ::testing::Test {
 protected:
  ~WindowTest() override { windows.reset(); }

  std::string Path(const char* name) const { return dir.Path(name); }
  // A small main dictionary in the program directory: "всё" asked, "ещё" not.
  void PutDictionary() { PutFile("zuv.dat", "всё?\r\nещё\r\n"); }
  void PutFile(const char* name, const std::string& bytes) { PutFileBytes(Path(name), bytes); }

  // Starts the program with these parameters and waits for its first idle moment.
  void Start(const std::vector<std::string>& params = {}) {
    windows = std::make_unique<TProgramWindows>();
    TStartup startup;
    startup.ProgramDir = programDir.empty() ? dir.Folder() : programDir;
    startup.StartDir = startDir.empty() ? CurrentFolder() : startDir;
    startup.Params = params;
    windows->MainForm->InitData(windows->Others(), startup);
    windows->MainForm->show();
    for (int i = 0; i < 500 && !windows->MainForm->FirstIdleDone; ++i)
      QTest::qWait(2);
    ASSERT_TRUE(windows->MainForm->FirstIdleDone);
    // What the message loop does at once after start-up: the text loaded is drawn.
    QApplication::processEvents();
  }

  // Asks the window to close; true when it did.
  bool Close() { return windows->MainForm->close(); }

  // Closes the program (answering nothing) and starts it again.
  void Restart(const std::vector<std::string>& params = {}) {
    ASSERT_TRUE(Close());
    windows.reset();
    Start(params);
  }

  TMainForm& Main() const { return *windows->MainForm; }
  TRichEdit& Editor() const { return *windows->MainForm->Editor; }
  TAskForm& Ask() const { return *windows->AskForm; }
  const TMainMenu& Menu() const { return windows->MainForm->Menu; }
  std::string Caption() const { return FromQString(Main().windowTitle()); }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < Editor().LineCount(); ++i)
      lines.push_back(Editor().Line(i));
    return lines;
  }

  // Every question shown while the call runs goes to answer (which must close the dialog).
  void AnsweringQuestions(const std::function<void(TAskForm&)>& answer,
                          const std::function<void()>& call) {
    zuv::AnswerWhileShown(Ask(), answer, call);
  }

  // Runs the command; each time the modal window shows, the next step acts on it (and must
  // close it).
  void WithModal(QWidget& window, std::vector<std::function<void()>> steps,
                 const std::function<void()>& command) {
    size_t next = 0;
    bool wasVisible = false;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      const bool visible = window.isVisible();
      if (visible && !wasVisible && next < steps.size()) steps[next++]();
      wasVisible = window.isVisible();
    });
    poll.start();
    command();
    EXPECT_EQ(next, steps.size());
  }

  // Makes the main window the active one, so that its menu short-cuts work.
  void Activate() {
    QApplication::setActiveWindow(&Main());
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  }

  TTempDir dir;
  // The folder the program is started in; '' for the test's current directory.
  std::string startDir;
  // The program's folder; '' for the test's folder.
  std::string programDir;
  TTestDialogs dialogs;
  std::unique_ptr<TProgramWindows> windows;
};

}  // namespace zuv
