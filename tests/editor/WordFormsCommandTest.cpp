// "Создать формы слова" in the real dictionary editor, with the delivered rule file and the
// real word-form dialog.
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

#include "core/DicLoader.h"
#include "dicedit/MorphFile.h"
#include "dicedit/MorphForm.h"
#include "tests/editor/DicEditTestFixture.h"

namespace zuv {
namespace {

class WordFormsCommandTest : public DicEditTest {
 protected:
  void SetUp() override {
    PutFile(kMorphFileName, FileBytes(ZUV_DATA_DIR "/morphs.dat"));
    StartEditor();
  }
  ~WordFormsCommandTest() override {
    MorphRules = TMorphRules();
    MorphsLoaded = false;
  }

  // Runs the command with the key the dialog is closed by once it shows, the main window
  // hidden as it is while the dictionary editor is open, inside the program's message loop
  // (which alone ends the program when its last window closes).
  void RunClosingWith(Qt::Key key) {
    TMorphForm& dialog = *windows->MorphForm;
    Main().hide();
    bool shown = false, programEnds = false;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &dialog,
                     [&] { programEnds = true; });
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!dialog.isVisible() || shown) return;
      shown = true;
      QTest::keyClick(dialog.WordForms, key);
    });
    poll.start();
    QTimer::singleShot(0, [&] {
      Focus(Words());
      EXPECT_TRUE(Form().Morph1->isEnabled());
      QTest::keyClick(&Words(), Qt::Key_Insert, Qt::ControlModifier);
      QTimer::singleShot(20, qApp, &QCoreApplication::quit);
    });
    QApplication::exec();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(programEnds);
    QObject::disconnect(qApp, &QGuiApplication::lastWindowClosed, &dialog, nullptr);
  }

  // The base word and the first three forms put in below it.
  std::vector<std::string> FirstForms() const {
    std::vector<std::string> lines = WordLines();
    lines.resize(std::min<size_t>(lines.size(), 4));
    return lines;
  }
};

TEST_F(WordFormsCommandTest, AcceptedFormsArriveBelowTheWordWithItsMarkInTheNewWordColour) {
  ASSERT_TRUE(MorphsLoaded);
  SetWords("полёт?\r\nящёр\r\n");
  RunClosingWith(Qt::Key_Return);
  const std::vector<std::string> forms = {"полёт?",    "полёта?", "полёту?",  "полётом?",
                                          "полёте?",   "полёты?", "полётов?", "полётам?",
                                          "полётами?", "полётах?"};
  std::vector<std::string> expected = {"полёт?"};
  expected.insert(expected.end(), forms.begin(), forms.end());
  expected.push_back("ящёр");
  EXPECT_EQ(WordLines(), expected);
  for (int line = 1; line <= static_cast<int>(forms.size()); ++line)
    EXPECT_EQ(Words().CharFormatAt(Words().LineIndex(line)).Color, clBlue) << line;
  EXPECT_EQ(Words().CharFormatAt(Words().LineIndex(0)).Color, clBlack);
  EXPECT_EQ(Words().CharFormatAt(Words().LineIndex(11)).Color, clBlack);
}

// A form the loaded main dictionary asks arrives asked, once, whatever the base word has.
TEST_F(WordFormsCommandTest, AFormTheDictionaryAsksArrivesAskedOfASureWord) {
  zuv::Dic.AddWordForm("полета", "полёта", 1);
  SetWords("полёт\r\n");
  RunClosingWith(Qt::Key_Return);
  EXPECT_EQ(FirstForms(), (std::vector<std::string>{"полёт", "полёт", "полёта?", "полёту"}));
}

TEST_F(WordFormsCommandTest, AFormTheDictionaryAsksArrivesAskedOnceOfAnAskedWord) {
  zuv::Dic.AddWordForm("полета", "полёта", 1);
  SetWords("полёт?\r\n");
  RunClosingWith(Qt::Key_Return);
  EXPECT_EQ(FirstForms(), (std::vector<std::string>{"полёт?", "полёт?", "полёта?", "полёту?"}));
}

TEST_F(WordFormsCommandTest, EscInsertsNothing) {
  SetWords("полёт?\r\nящёр\r\n");
  RunClosingWith(Qt::Key_Escape);
  EXPECT_EQ(WordLines(), (std::vector<std::string>{"полёт?", "ящёр"}));
  EXPECT_EQ(windows->MorphForm->result(), mrCancel);
}

}  // namespace
}  // namespace zuv
