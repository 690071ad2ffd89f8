// The word-form dialog on a small rule table, and the rule file read at the first idle
// moment of the program.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DicLoader.h"
#include "core/LineBreaks.h"
#include "dicedit/DicEditForm.h"
#include "dicedit/MorphFile.h"
#include "dicedit/MorphForm.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"
#include "tests/core/SpecialFiles.h"
#include "tests/editor/WindowFixture.h"
#include "tests/support/TypedText.h"

namespace zuv {
namespace {

using Lines = std::vector<std::string>;

class MorphFormTest : public ::testing::Test {
 protected:
  MorphFormTest() {
    ParseMorphRules({"=Сущ", "т:лёт:3:лёт,лёта,лёту", "=Гл", "ёт:ёт:2:ёшь,ёт", "=Сущ", "т:т:0:,ы"},
                    MorphRules);
  }
  ~MorphFormTest() override {
    MorphRules = TMorphRules();
    Dic.Clear();
  }

  // Shows the dialog for the word as the caller does; the test then closes it.
  void Show(const std::string& word) {
    BaseWord = word;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  Lines Labels() const {
    Lines labels;
    for (int i = 0; i < form.WordType->count(); ++i)
      labels.push_back(FromQString(form.WordType->itemText(i)));
    return labels;
  }
  Lines Box() const { return SplitLines(FromQString(form.WordForms->toPlainText())); }

  TMorphForm form;
};

TEST_F(MorphFormTest, OffersTheFittingRulesAndTheFormsOfTheFirst) {
  Show("полёт");
  EXPECT_EQ(FromQString(form.lBaseWord->text()), "полёт");
  EXPECT_EQ(Labels(), (Lines{"Сущ (т)", "Гл (ёт)", "Сущ (т)"}));
  EXPECT_EQ(FromQString(form.WordType->currentText()), "Сущ (т)");
  EXPECT_EQ(Box(), (Lines{"полёт", "полёта", "полёту"}));
  EXPECT_EQ(QApplication::focusWidget(), form.WordType);

  // Another entry replaces the box and its edits; the second "Сущ (т)" builds the first.
  form.WordForms->appendPlainText(QStringLiteral("x"));
  form.WordType->setCurrentIndex(1);
  EXPECT_EQ(Box(), (Lines{"полёшь", "полёт"}));
  form.WordType->setCurrentIndex(2);
  EXPECT_EQ(Box(), (Lines{"полёт", "полёта", "полёту"}));
}

// A long base word, a long form and a long rule label are shown whole: a form is one line
// of the box, and the closed choice shows the whole label, so that two rules never look alike.
TEST_F(MorphFormTest, LongWordsFormsAndLabelsAreShownWhole) {
  ParseMorphRules(
      {"=Существительное м.р. (-ёр, беглая гласная, одушевлённое)",
       "ёр:ёр:2:ёр,ра,ру,ром,ре,ры,ров,рам,рами,рах",
       "=Существительное м.р. (-ёр, беглая гласная, неодушевлённое)", "ёр:ёр:2:ёр,ра,ру,ром,ре"},
      MorphRules);
  const std::string word = "высокопревосходительствованный-ретёр";
  Show(word);
  EXPECT_EQ(form.WordForms->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_LE(form.lBaseWord->geometry().right(), form.width() - 1);
  EXPECT_GE(form.lBaseWord->width(), form.lBaseWord->sizeHint().width());
  const QString label = form.WordType->currentText();
  const QRect shown = form.WordType->lineEdit()->geometry();
  EXPECT_GE(shown.width(), form.WordType->lineEdit()->fontMetrics().horizontalAdvance(label))
      << FromQString(label);
  EXPECT_LE(form.WordType->geometry().right(), form.width() - 1);
  EXPECT_LE(form.bExit->geometry().right(), form.width() - 1);
  form.close();
}

TEST_F(MorphFormTest, NothingCanBeTypedIntoTheChoice) {
  Show("полёт");
  // Keys go to the choice, which has the focus, and through it to its edit field; a text
  // composed by an input method comes as one event.
  for (QWidget* target :
       std::initializer_list<QWidget*>{form.WordType, form.WordType->lineEdit()}) {
    Type(*target, ToQString("abcжж"));
    QTest::keyClick(target, Qt::Key_Backspace);
    QInputMethodEvent composed;
    composed.setCommitString(ToQString("ё"));
    QApplication::sendEvent(target, &composed);
    EXPECT_EQ(FromQString(form.WordType->currentText()), "Сущ (т)")
        << target->metaObject()->className();
  }
  // A text pasted there matches no entry: the box keeps its lines.
  form.WordType->setEditText(QStringLiteral("pasted"));
  EXPECT_EQ(Box(), (Lines{"полёт", "полёта", "полёту"}));
}

TEST_F(MorphFormTest, EnterInTheFormsBoxAcceptsTheFormsAsEdited) {
  Show("полёт");
  form.WordForms->setFocus();
  form.WordForms->moveCursor(QTextCursor::End);
  QTest::keyClicks(form.WordForms, QStringLiteral("abc"));
  QTest::keyClick(form.WordForms, Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), mrYes);
  EXPECT_EQ(MorphResult, (Lines{"полёт", "полёта", "полёту", "abc"}));
}

TEST_F(MorphFormTest, EscAndExitLeaveWithTheLinesInMorphResult) {
  Show("полёт");
  MorphResult = {"old"};
  QTest::keyClick(form.WordType, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), mrCancel);
  EXPECT_EQ(MorphResult, (Lines{"полёт", "полёта", "полёту"}));

  Show("полёт");
  form.bExit->click();
  EXPECT_EQ(form.result(), mrCancel);
}

TEST_F(MorphFormTest, EnterAcceptsEvenOnTheExitButton) {
  Show("полёт");
  form.bExit->setFocus();
  QTest::keyClick(form.bExit, Qt::Key_Enter);
  EXPECT_EQ(form.result(), mrYes);
}

TEST_F(MorphFormTest, EveryShowingStartsAfreshFromTheBaseWord) {
  Show("полёт");
  form.WordForms->setPlainText(QStringLiteral("edited"));
  form.bAccept->click();
  Show("плот");
  EXPECT_EQ(FromQString(form.lBaseWord->text()), "плот");
  EXPECT_EQ(Labels(), Lines{"Сущ (т)"});
  EXPECT_EQ(Box(), (Lines{"плот", "плоты"}));
  form.bExit->click();

  // No rule fits: an empty choice and box, and accepting hands back no line.
  Show("рука");
  EXPECT_EQ(Labels(), Lines{});
  EXPECT_EQ(form.WordType->currentText(), QString());
  EXPECT_EQ(Box(), Lines{});
  form.bAccept->click();
  EXPECT_EQ(MorphResult, Lines{});
}

// One Enter writes the forms into the dictionary: a form the loaded main dictionary asks,
// as a word form or through a rule, must stay asked, whether the base word is asked or not.
TEST_F(MorphFormTest, AFormTheLoadedDictionaryAsksIsShownAsked) {
  Dic.AddWordForm("полет", "полёт", 0);
  Dic.AddWordForm("полета", "полёта", 1);
  Dic.AddRule("*", "лёту", "", 1);
  Show("полёт");
  EXPECT_EQ(Box(), (Lines{"полёт", "полёта?", "полёту?"}));
  form.bAccept->click();
  EXPECT_EQ(MorphResult, (Lines{"полёт", "полёта?", "полёту?"}));

  // A form written with е is not the word the dictionary asks about, though it shares its key.
  ParseMorphRules({"=Прил", "ый:ёмный:5:ёмный,ёмен,емно,емны"}, MorphRules);
  Dic.AddWordForm("темен", "тёмен", 1);
  Dic.AddWordForm("темно", "тёмно", 1);
  Dic.AddRule("*", "ёмны", "", 1);
  Show("тёмный");
  EXPECT_EQ(Box(), (Lines{"тёмный", "тёмен?", "темно", "темны"}));
  form.bExit->click();
}

class MorphRulesAtStart : public WindowTest {
 protected:
  ~MorphRulesAtStart() override { MorphRules = TMorphRules(); }
};

TEST_F(MorphRulesAtStart, ReadAtTheFirstIdleMomentWhenThereIsAFile) {
  PutDictionary();
  Start();
  EXPECT_FALSE(MorphsLoaded);
  EXPECT_EQ(MorphRules.Count(), 0);
  EXPECT_TRUE(dialogs.Shown().empty());

  PutFile(kMorphFileName, "=Сущ\r\nт:т:1:т,та\r\n");
  Restart();
  EXPECT_TRUE(MorphsLoaded);
  EXPECT_EQ(MorphRules.Labels, std::vector<std::string>{"Сущ (т)"});
}

// Random bytes where the rules should be: said at start, by the file's name.
TEST_F(MorphRulesAtStart, AFileWithoutARuleIsReported) {
  PutDictionary();
  PutFile(kMorphFileName, std::string("\x91\0\xff:\r\n\x07::x:\n[\xe0", 14));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Start();
  EXPECT_EQ(MorphRules.Count(), 0);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Text, "Файл \"morphs.dat\" не содержит ни одного правила");
  EXPECT_EQ(dialogs.Shown()[0].Box.Caption, "Ошибка");
}

// A file that exists but cannot be read (/proc/self/mem fails at its first read, even for
// root): an error box, and the word-form command stays off.
TEST_F(MorphRulesAtStart, AnUnreadableFileIsReported) {
  PutDictionary();
  std::filesystem::create_symlink("/proc/self/mem", Path(kMorphFileName));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Start();
  EXPECT_FALSE(MorphsLoaded);
  EXPECT_EQ(MorphRules.Count(), 0);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Text,
            "Не удаётся прочитать файл \"morphs.dat\": ошибка ввода-вывода");
  EXPECT_EQ(dialogs.Shown()[0].Box.Caption, "Ошибка");
}

// A device, a FIFO or a file of a gigabyte under the rule file's name: refused before a byte
// is read, with a box naming it and why.
TEST_F(MorphRulesAtStart, AFileNoReaderMayReadIsRefused) {
  PutDictionary();
  for (const TSpecialKind kind : kSpecialKinds) {
    SCOPED_TRACE(SpecialKindName(kind));
    const TSpecialFile special(kind, Path(kMorphFileName));
    ASSERT_TRUE(special.Made());
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    Start();
    EXPECT_FALSE(MorphsLoaded);
    EXPECT_EQ(MorphRules.Count(), 0);
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().Box.Text,
              "Не удаётся прочитать файл \"morphs.dat\": " + SpecialKindReason(kind));
    windows.reset();
  }
}

// A UTF-8 rule file is read as it is, after a box that names it and the command that
// converts it.
TEST_F(MorphRulesAtStart, AUtf8FileIsNamedWithTheCommandThatConvertsIt) {
  PutDictionary();
  const std::u8string_view utf8 = u8"=Сущ\r\nт:т:1:т,та\r\n";
  PutFile(kMorphFileName, std::string(utf8.begin(), utf8.end()));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Start();
  EXPECT_TRUE(MorphsLoaded);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(
      dialogs.Shown()[0].Box.Text,
      "Файл \"morphs.dat\" записан в кодировке UTF-8, а программа работает с правилами словоформ в "
      "кодировке Windows-1251: русские буквы этих правил будут прочитаны неверно, и "
      "словоформы по ним не построятся.\n\nПеревести файл в Windows-1251 можно "
      "командой\niconv -f UTF-8 -t WINDOWS-1251 старый.dat > новый.dat");
}

}  // namespace
}  // namespace zuv
