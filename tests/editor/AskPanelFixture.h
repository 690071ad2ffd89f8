// The docked question panel in a window laid out as the main window is: the editor above,
// the panel below it. A question is put, and the test answers it from inside the nested wait.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "editor/AskPanel.h"
#include "editor/WindowSettings.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

inline TQuestion PanelQuestion(std::string yeText = "все", std::string zuvText = "всё") {
  TQuestion q;
  q.YeText = std::move(yeText);
  q.ZuvText = std::move(zuvText);
  return q;
}

class AskPanelFixture : public ::testing::Test {
 protected:
  AskPanelFixture() {
    ButtonHotKeys = kDefaultButtonHotKeys;
    auto* client = new QWidget(&window);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    editor = new TRichEdit(client);
    column->addWidget(editor, 1);
    panel = new TAskPanel(*editor, client);
    column->addWidget(panel);
    window.setCentralWidget(client);
    panel->UndoEnabled = [this] { return undoEnabled; };
    window.resize(700, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    panel->SetAskMode(false);
  }
  ~AskPanelFixture() override { ButtonHotKeys = kDefaultButtonHotKeys; }

  void Ask(const TQuestion& q, const std::string& undoText = "Откат") {
    panel->SetAskMode(true);
    panel->SetupAskPanel(q, undoText);
  }
  // Waits for the answer while act runs inside the wait; a wait that act leaves
  // unanswered fails the test instead of hanging it.
  int Wait(const std::function<void()>& act) {
    QTimer::singleShot(0, panel, act);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, panel, [this] {
      ADD_FAILURE() << "the question got no answer";
      panel->SetAnswer(-1);
    });
    guard.start(3000);
    return panel->WaitForAnswer();
  }
  std::string Text(const QWidget* w) const {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return FromQString(b->text());
    return FromQString(static_cast<const QLabel*>(w)->text());
  }
  QColor PanelColor() const { return panel->AskColorRect->Brush().color(); }
  QColor CaptionColor() const { return panel->lCaption->palette().color(QPalette::WindowText); }

  QMainWindow window;
  TRichEdit* editor;
  TAskPanel* panel;
  bool undoEnabled = false;
};

}  // namespace zuv
