// zuvmini started for one test: its three windows, created in a fresh start folder of its
// own (the current directory while the test runs), the dialog service scripted. Questions
// of a pass are answered by a function the test gives.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compact/ProgramWindows.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"
#include "tests/support/AnswerWhileShown.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedDialogsFixture.h"
#include "tests/support/TempDir.h"

namespace zuvmini {

class CompactWindowTest : public ::testing::Test {
 protected:
  CompactWindowTest() : previousDir_(QDir::currentPath()) {
    QDir::setCurrent(QString::fromStdString(dir.Folder()));
  }
  ~CompactWindowTest() override {
    windows.reset();
    QDir::setCurrent(previousDir_);
  }

  std::string Path(const char* name) const { return dir.Path(name); }
  void PutFile(const char* name, const std::string& bytes) { zuv::PutFileBytes(Path(name), bytes); }
  std::string FileText(const char* name) const { return zuv::FileBytes(Path(name)); }
  void PutDictionary(const std::string& text = "всё?\r\nёлка\r\nещё\r\n") {
    PutFile("zuv.dat", text);
  }

  // Creates the windows with these parameters and shows the main window (the first showing
  // loads the dictionary), then lets queued work run.
  void Start(const std::vector<std::string>& params = {}) {
    windows = std::make_unique<TProgramWindows>(params);
    Main().show();
    QTest::qWait(1);
  }
  // Asks the window to close; true when it did.
  bool Close() { return Main().close(); }

  TMainForm& Main() const { return *windows->MainForm; }
  zuv::TRichEdit& Editor() const { return *windows->MainForm->RichEdit1; }
  TAskForm& Ask() const { return *windows->AskForm; }
  const TMainMenu& Menu() const { return windows->MainForm->Menu; }
  std::string Caption() const { return zuv::FromQString(Main().windowTitle()); }
  std::string Status() const { return Main().StatusText(); }

  // The texts of the message boxes shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const zuv::TShownDialog& shown : dialogs.Shown())
      if (shown.Kind == zuv::TShownDialog::MessageBox) texts.push_back(shown.Box.Text);
    return texts;
  }

  // Every question shown while the call runs goes to answer (which must close the dialog).
  void AnsweringQuestions(const std::function<void(TAskForm&)>& answer,
                          const std::function<void()>& call) {
    zuv::AnswerWhileShown(Ask(), answer, call);
  }

  static std::string Counts(int zuv, int asked, int rule, int ye) {
    return "Новых \"Ё\": " + std::to_string(zuv) + " (в т.ч. с запросом " + std::to_string(asked) +
           ", по правилу " + std::to_string(rule) + "); новых \"Е\": " + std::to_string(ye);
  }

  zuv::TTempDir dir;
  zuv::TTestDialogs dialogs;
  std::unique_ptr<TProgramWindows> windows;

 private:
  QString previousDir_;
};

}  // namespace zuvmini
