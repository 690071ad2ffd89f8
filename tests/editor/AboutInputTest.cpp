// The About box filled from the loaded dictionaries, and the number input's retry loop.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

#include "core/Settings.h"
#include "editor/AboutForm.h"
#include "editor/InputForm.h"
#include "tests/editor/WindowFixture.h"

namespace zuv {
namespace {

// Fixture over WindowTest. The form accessors dereference what `windows` holds, so use them only
// after Start has built the windows.
class AboutInputTest : public WindowTest {
 protected:
  TAboutForm& About() const { return *windows->AboutForm; }
  TInputForm& Input() const { return *windows->InputForm; }

  static std::string Text(const QLabel* label) { return FromQString(label->text()); }
  std::string InputCaption() const { return FromQString(Input().windowTitle()); }
  std::string Field() const { return FromQString(Input().eInput->text()); }
  // Sets the field and presses OK, so the form checks the value just as it does for a user. If the
  // value is refused, the form stays open and the next step given to WithModal sees it again.
  void Enter(const char* text) {
    Input().eInput->setText(ToQString(text));
    Input().bOK->click();
  }
};

TEST_F(AboutInputTest, F1InTestingModeShowsTheTestDictionariesCentredOverTheMainWindow) {
  // "/t" starts testing mode. The expectations show the loaded dictionaries named "***", with 7
  // word forms, 4 rules and 4 combinations.
  Start({"/t"});
  Activate();
  // The braced list holds the steps run while the modal About box is up. The last lambda opens it,
  // here with F1 on the main window.
  WithModal(About(), {[&] {
              EXPECT_EQ(Text(About().lVersion), "Версия: 0.936 beta2");
              EXPECT_EQ(Text(About().lDictionary), "Основной словарь: ***");
              EXPECT_EQ(Text(About().lDicProps), "7 словоформ, 4 правила");
              EXPECT_EQ(Text(About().lCombiDic), "Словарь словосочетаний: ***");
              EXPECT_EQ(Text(About().lCombiDicProps), "4 словосочетания");
              EXPECT_FALSE(About().PageControl1->isTabEnabled(1));
              const QPoint centre = About().frameGeometry().center();
              // A Manhattan distance of up to 2 pixels between the two centres allows for rounding
              // when the box is centred.
              EXPECT_LE((centre - Main().frameGeometry().center()).manhattanLength(), 2);
              QTest::keyClick(&About(), Qt::Key_Escape);
            }},
            [&] { QTest::keyClick(&Main(), Qt::Key_F1); });
  // Escape closes the About box with mrOk, not with a cancel result.
  EXPECT_EQ(About().result(), mrOk);
}

TEST_F(AboutInputTest, TheDeliveredDictionaryWithItsSizeNoticeAndContactLines) {
  // Copies the delivered dictionary into the test directory before Start, so the loader reads it
  // at start-up.
  PutFile("zuv.dat", FileBytes(ZUV_DATA_DIR "/zuv.dat"));
  Start();
  WithModal(About(), {[&] {
              EXPECT_EQ(Text(About().lDictionary), "Основной словарь: zuv.dat");
              EXPECT_EQ(Text(About().lDicProps), "70116 словоформ, 2176 правил");
              // No combination dictionary is loaded here, so its name is empty and its count is 0,
              // in the genitive plural.
              EXPECT_EQ(Text(About().lCombiDic), "Словарь словосочетаний: ");
              EXPECT_EQ(Text(About().lCombiDicProps), "0 словосочетаний");
              const std::string notice = FromQString(About().Notice->toPlainText());
              EXPECT_NE(notice.find("Copyright (c) 1997-2008 Alexander I. Lebedev"),
                        std::string::npos);
              EXPECT_NE(notice.find("This is a modified version"), std::string::npos);
              EXPECT_NE(notice.find("POSSIBILITY OF SUCH DAMAGE."), std::string::npos);
              // Each double-click goes to the dialogs stub, which records its target in order: the
              // mail label first, then the URL label.
              QTest::mouseDClick(About().lEmail, Qt::LeftButton);
              QTest::mouseDClick(About().lURL, Qt::LeftButton);
              About().Button1->click();
            }},
            [&] { Menu().About1->trigger(); });
  // There is exactly one recorded target per double-click, in click order.
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].Target, "mailto:?subject=zuv");
  EXPECT_EQ(dialogs.Shown()[1].Target, "zuv.html");
}

// The notice is the header of the delivered dictionary: a file without one shows none, and
// only a file that is not there is called missing.
TEST_F(AboutInputTest, TheNoticeFollowsTheDictionarysHeaderAndOnlyAMissingFileIsCalledMissing) {
  // In "a header", the lines starting with '#' lose that mark and one space and end in '\n', so "#
  // Словарь" and "#" give "Словарь\n\n". The word line "ёлка" is not part of the notice.
  struct {
    const char* name;
    const char* dictionary;  // nullptr: no zuv.dat
    std::string notice;
  } cases[] = {
      {"no header", "ёлка\r\n", ""},
      {"a header", "# Словарь\r\n#\r\nёлка\r\n", "Словарь\n\n"},
      {"no file", nullptr, "Файл " + Path("zuv.dat") + " не найден."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the file left by the previous case. For the first case there is none, and
    // std::remove just fails.
    std::remove(Path("zuv.dat").c_str());
    if (c.dictionary)
      PutFile("zuv.dat", c.dictionary);
    else
      dialogs.Answer(TDialogAnswer::Press(mrOk));  // the loader's box of the missing file
    // Destroying the windows makes Start load the dictionary again, so each case sees its own
    // file.
    windows.reset();
    Start();
    WithModal(About(), {[&] {
                EXPECT_EQ(Text(About().lDicProps),
                          c.dictionary ? "1 словоформа, 0 правил" : "0 словоформ, 0 правил");
                EXPECT_EQ(FromQString(About().Notice->toPlainText()), c.notice);
                // The notice box is shown only when it has text.
                EXPECT_EQ(About().Notice->isVisible(), !c.notice.empty());
                About().Button1->click();
              }},
              [&] { Menu().About1->trigger(); });
  }
}

TEST_F(AboutInputTest, ANumberOutOfRangeIsAskedAgainWithTheRangeAndCancelKeepsTheSetting) {
  PutDictionary();
  Start();
  // Sets the setting directly, so the dialog opens with "2" in the field.
  LinesBelow = 2;
  WithModal(Input(),
            {[&] {
               EXPECT_EQ(InputCaption(), "");
               EXPECT_EQ(FromQString(Input().lInput->text()), "Введите число: ");
               EXPECT_EQ(Field(), "2");
               Enter("25");
             },
             [&] {
               // After 25 is refused, the caption becomes the allowed range of 0 to 20 and the
               // refused text stays in the field.
               EXPECT_EQ(InputCaption(), "0 <= x <= 20");
               EXPECT_EQ(Field(), "25");
               Input().bCancel->click();
             }},
            [&] { Menu().LinesBelow1->trigger(); });
  // Cancel on the repeated ask leaves the setting at its value from before.
  EXPECT_EQ(LinesBelow, 2);

  // Letters are asked again at once with the last number; a number in range is taken.
  WithModal(Input(),
            {[&] {
               EXPECT_EQ(InputCaption(), "");
               // Text that is not a number is refused with no range caption. The field is refilled
               // with the last number, 2, and the empty entry that follows is refused too, so it
               // takes three showings to reach 7.
               Enter("abc");
             },
             [&] {
               EXPECT_EQ(Field(), "2");
               Enter("");
             },
             [&] { Enter("7"); }},
            [&] { Menu().LinesBelow1->trigger(); });
  EXPECT_EQ(LinesBelow, 7);
}

TEST_F(AboutInputTest, TheContextWidthHasItsOwnRangeAndEscapeCancels) {
  PutDictionary();
  Start();
  // This setting's range is 20 to 60, so 19 is refused and the range shows as the caption.
  ContextAddLetters = 20;
  WithModal(Input(),
            {[&] { Enter("19"); },
             [&] {
               EXPECT_EQ(InputCaption(), "20 <= x <= 60");
               // The upper bound is inclusive, so 60 is taken.
               Enter("60");
             }},
            [&] { Menu().ContextAddLetters1->trigger(); });
  EXPECT_EQ(ContextAddLetters, 60);
  WithModal(Input(), {[&] {
              // The text is set without pressing OK. Escape then cancels, so 30 never reaches the
              // setting.
              Input().eInput->setText(QStringLiteral("30"));
              QTest::keyClick(Input().eInput, Qt::Key_Escape);
            }},
            [&] { Menu().ContextAddLetters1->trigger(); });
  EXPECT_EQ(ContextAddLetters, 60);
}

}  // namespace
}  // namespace zuv
