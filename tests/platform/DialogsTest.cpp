/*
 * Tests the dialog service behind Dialogs() and MessageBox. While a scripted service lives, it
 * stands in for the real one: each dialog takes the next queued answer in order and is recorded
 * with what it was asked to show. A missing answer, or one of the wrong kind, is counted as a
 * failure, and the dialog returns its default button or no choice instead of waiting. Nested
 * scripts take over innermost first and hand back when destroyed. Offscreen, the real box answers
 * with its default, and filters written as name|pattern pairs become Qt's name filters.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Dialogs.h"
#include "platform/FileFilter.h"
#include "platform/ScriptedDialogs.h"
#include "tests/platform/ScriptedDialogsFixture.h"

namespace zuv {
namespace {

TEST(Dialogs, ScriptedAnswersComeInOrderAndEveryDialogIsRecorded) {
  TTestDialogs dialogs;
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  dialogs.Answer(TDialogAnswer::Choose("/tmp/текст.txt", 2));
  dialogs.Answer(TDialogAnswer::Dismiss());
  dialogs.Answer(TDialogAnswer::Pick(QFont(QStringLiteral("Courier New"), 12)));

  EXPECT_EQ(MessageBox("Вопрос?", "Внимание", TMsgIcon::Warning, TMsgButtons::YesNo, mrNo), mrNo);
  TFileDialog open;
  open.Title = "Загрузить";
  open.Filter = "Тексты|*.txt|Все|*.*";
  open.InitialDir = "/tmp";
  const TFileChoice chosen = Dialogs().OpenFile(open);
  EXPECT_TRUE(chosen.Ok);
  EXPECT_EQ(chosen.FileName, "/tmp/текст.txt");
  EXPECT_EQ(chosen.FilterIndex, 2);
  // Dismiss, the third answer, is taken here: the save dialog closes with no file.
  EXPECT_FALSE(Dialogs().SaveFile(open).Ok);
  const auto font = Dialogs().ChooseFont(QFont());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->pointSize(), 12);
  Dialogs().ShellOpen("zuv.html");

  // Five dialogs for four answers: ShellOpen is recorded without taking one.
  const auto& shown = dialogs.Shown();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0].Kind, TShownDialog::MessageBox);
  EXPECT_EQ(shown[0].Box.Text, "Вопрос?");
  EXPECT_EQ(shown[0].Box.Caption, "Внимание");
  EXPECT_EQ(shown[0].Box.Icon, TMsgIcon::Warning);
  EXPECT_EQ(shown[0].Box.Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(shown[0].Box.DefaultButton, mrNo);
  EXPECT_EQ(shown[1].Kind, TShownDialog::OpenFile);
  EXPECT_EQ(shown[1].File.InitialDir, "/tmp");
  EXPECT_EQ(shown[2].Kind, TShownDialog::SaveFile);
  EXPECT_EQ(shown[3].Kind, TShownDialog::FontDialog);
  EXPECT_EQ(shown[4].Kind, TShownDialog::ShellOpen);
  EXPECT_EQ(shown[4].Target, "zuv.html");
  EXPECT_EQ(dialogs.AnswersLeft(), 0);
}

TEST(Dialogs, AnUnscriptedOrWrongAnswerFailsInsteadOfHanging) {
  TScriptedDialogs dialogs;  // failures only recorded here
  EXPECT_EQ(MessageBox("?", "", TMsgIcon::None, TMsgButtons::YesNoCancel, mrCancel), mrCancel);
  dialogs.Answer(TDialogAnswer::Press(mrOk));  // no button of a Yes/No box
  EXPECT_EQ(MessageBox("?", "", TMsgIcon::None, TMsgButtons::YesNo, mrNo), mrNo);
  dialogs.Answer(TDialogAnswer::Press(mrYes));  // no file name
  EXPECT_FALSE(Dialogs().OpenFile({}).Ok);
  EXPECT_FALSE(Dialogs().ChooseFont(QFont()));
  // The four failures are the unscripted box, mrOk on a Yes/No box, mrYes on a file dialog and the
  // unscripted font dialog.
  EXPECT_EQ(dialogs.Failures().size(), 4u);
}

TEST(Dialogs, TheScriptIsInPlaceOnlyWhileItLives) {
  TDialogService* real = &Dialogs();
  {
    TScriptedDialogs outer;
    {
      TScriptedDialogs inner;
      // The innermost live script is the one in use, and each destructor gives back the one before
      // it.
      EXPECT_EQ(&Dialogs(), &inner);
    }
    EXPECT_EQ(&Dialogs(), &outer);
  }
  EXPECT_EQ(&Dialogs(), real);
}

TEST(Dialogs, WithoutAScreenTheRealBoxAnswersItsDefault) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    GTEST_SKIP() << "a real screen: the box would wait for a person";
  // Offscreen nobody could press a button.
  EXPECT_EQ(MessageBox("Без экрана", "", TMsgIcon::None, TMsgButtons::YesNo, mrNo), mrNo);
  EXPECT_FALSE(Dialogs().OpenFile({}).Ok);
}

TEST(Dialogs, FiltersInQtForm) {
  const struct {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"Тексты|*.txt|Все файлы|*.*",
       {QStringLiteral(u"Тексты (*.txt)"), QStringLiteral(u"Все файлы (*.*)")}},
      {"Тексты (*.txt;*.rtf)|*.txt;*.rtf", {QStringLiteral(u"Тексты (*.txt *.rtf)")}},
      {"RTF (*.rtf)|*.rtf", {QStringLiteral(u"RTF (*.rtf)")}},
      {"", {}},
      {"Без шаблона", {}},
  };
  // Semicolons between patterns become spaces, and a name that already ends in its patterns does
  // not get them twice. An empty filter, or a name with no pattern, yields no filter.
  for (const auto& c : cases)
    EXPECT_EQ(ToQtNameFilters(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace zuv
