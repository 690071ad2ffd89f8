// "zuv /t" and the testing runner in the real main window.
#include <QAction>
#include <QFileInfo>

#include "core/EngineOptions.h"
#include "editor/ProgramState.h"
#include "tests/editor/WindowFixture.h"

namespace zuv {
namespace {

class TestingModeTest : public WindowTest {};

// "/t" loads the 22-line test text read-only and unmodified, with the testing command shown.
TEST_F(TestingModeTest, StartShowsTheTestTextUnmodifiedWithTheRunnerVisible) {
  Start({"/t"});
  EXPECT_TRUE(TestingMode);
  EXPECT_EQ(Caption(), "[Testing mode]");
  EXPECT_EQ(Lines().size(), 22u);
  EXPECT_TRUE(Menu().Testing1->isVisible());
  EXPECT_TRUE(Menu().Testing1->isEnabled());
  EXPECT_TRUE(Editor().isReadOnly());
  EXPECT_FALSE(Main().IsModified());
  EXPECT_EQ(Main().width(), 700);
  EXPECT_TRUE(Menu().ZuvBegin1->isEnabled());
  EXPECT_TRUE(Menu().CombiWords1->isEnabled());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TestingModeTest, F11RunsTheEightPassesToTheExpectedLinesWithoutAnyMessage) {
  Start({"/t"});
  // The expected lines are copied before the run, so the later comparison does not depend on what
  // the run changes.
  const TStringVector expected = Main().Engine->Testing.TestExpected;
  ASSERT_EQ(expected.size(), 22u);
  Activate();
  QTest::keyClick(&Main(), Qt::Key_F11);

  EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.Shown().front().Box.Text;
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(Main().Engine->Testing.TestAnswerIndex, 23);
  // After the run the testing command becomes "Сброс теста", the reset.
  EXPECT_EQ(FromQString(Menu().Testing1->text()), "Сброс теста");
  // The marks show the options the last pass ran with.
  EXPECT_FALSE(Menu().AlwaysAsk1->isChecked());
  EXPECT_TRUE(Menu().CheckZuv1->isChecked());
  EXPECT_FALSE(Menu().CombiWords1->isChecked());
  EXPECT_TRUE(Menu().FBFormat1->isChecked());
  // «Ещё» of line 14 keeps its size and style; only its ё is blue.
  const int word = Editor().LineIndex(14) + 14;
  EXPECT_EQ(Editor().CharFormatAt(word).Size, 30);
  EXPECT_TRUE(Editor().CharFormatAt(word + 2).Bold);
  EXPECT_EQ(Editor().CharFormatAt(word + 2).Color, clBlue);
  EXPECT_EQ(Editor().CharFormatAt(word).Color, clGreen);
}

TEST_F(TestingModeTest, TheSecondClickLeavesFreeTestingMode) {
  Start({"/t"});
  Menu().Testing1->trigger();
  // The second trigger is the reset: the text becomes editable, test answers go off and the caret
  // goes to 0.
  Menu().Testing1->trigger();
  EXPECT_EQ(Caption(), "[Free testing mode]");
  EXPECT_FALSE(Menu().Testing1->isEnabled());
  EXPECT_FALSE(Editor().isReadOnly());
  EXPECT_EQ(Main().StatusText(), "");
  EXPECT_FALSE(Main().Engine->Testing.UseTestAnswers);
  EXPECT_EQ(Editor().SelStart(), 0);
  EXPECT_EQ(Lines()[1], "все все Все ВСЕ все");
  // The marks of the built test are back.
  EXPECT_TRUE(Menu().CombiWords1->isChecked());
  EXPECT_FALSE(Menu().FBFormat1->isChecked());
  EXPECT_FALSE(Main().IsModified());
}

TEST_F(TestingModeTest, AFailingLineIsSelectedAndReportedOnce) {
  Start({"/t"});
  // Two expected lines are spoiled, but only one box appears, and it selects the first failing
  // line, 17.
  Main().Engine->Testing.TestExpected[17] = "не то";
  Main().Engine->Testing.TestExpected[19] = "и это не то";
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Menu().Testing1->trigger();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Text, "Тест не прошёл !");
  EXPECT_EQ(dialogs.Shown()[0].Box.Caption, "");
  EXPECT_EQ(dialogs.Shown()[0].Box.Icon, TMsgIcon::None);
  EXPECT_EQ(Editor().SelStart(), Editor().LineIndex(17));
  EXPECT_EQ(Editor().SelText(), Editor().Line(17));
}

TEST_F(TestingModeTest, ClosesWithoutQuestionAndWritesNoSettings) {
  Start({"/t"});
  // Even with the text marked modified, testing mode closes without asking and writes no zuv.ini.
  Main().SetModified(true);
  EXPECT_TRUE(Close());
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_FALSE(QFileInfo::exists(ToQString(Path("zuv.ini"))));
}

}  // namespace
}  // namespace zuv
