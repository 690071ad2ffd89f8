// Words from the word window into the dictionary, the line commands and the insert log, on
// the real window.
#include <QDir>

#include <chrono>
#include <optional>

#include "tests/core/SpecialFiles.h"
#include "tests/editor/DicEditTestFixture.h"
#include "tests/support/Watchdog.h"

namespace zuv {
namespace {

// Each test starts with the editor already shown; Log reads insert.log from the test folder, and
// ColourOfLine reads the colour at a dictionary line's first character only.
class DicEditWordsTest : public DicEditTest {
 protected:
  void SetUp() override { StartEditor(); }
  std::string Log() const { return FileBytes(Path("insert.log")); }
  TColor ColourOfLine(int line) const { return Dic().CharFormatAt(Dic().LineIndex(line)).Color; }
};

TEST_F(DicEditWordsTest, AWordGoesToItsSortedPlaceInRed) {
  SetDic("всё\r\nёлка\r\n");
  Form().InsertLog1->setChecked(true);
  SetWords("ёж\r\nящёр\r\n");
  Form().AddToDic1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёж", "ёлка"}));
  EXPECT_EQ(ColourOfLine(1), clRed);
  EXPECT_EQ(ColourOfLine(2), clBlack);
  // The caret is left at the start of the inserted line, with nothing selected.
  EXPECT_EQ(Dic().SelStart(), Dic().LineIndex(1));
  EXPECT_EQ(Dic().SelLength(), 0);
  EXPECT_EQ(WordLines(), std::vector<std::string>{"ящёр"});
  EXPECT_TRUE(Form().IsDicModified());
  // After every line: appended.
  Form().AddToDic1->trigger();
  // ящёр, the only word left, sorts after every dictionary line, so it lands on the last line.
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёж", "ёлка", "ящёр"}));
  EXPECT_EQ(ColourOfLine(3), clRed);
  // With InsertLog1 checked, the log gets each inserted word on its own CRLF-ended line.
  EXPECT_EQ(Log(), "ёж\r\nящёр\r\n");
  EXPECT_TRUE(WordLines().empty());
}

// A line ending in * counts as a rule, any other line as a word form or combination; after the
// second insert both lines are counted.
TEST_F(DicEditWordsTest, CountsFollowWordsAndRules) {
  Dic().SetText("");
  SetWords("полёт*\r\nполёт\r\n");
  Form().AddToDic1->trigger();
  EXPECT_EQ(DicLines(), std::vector<std::string>{"полёт*"});  // into an empty pane
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 0, правил: 1");
  Form().AddToDic1->trigger();
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 1, правил: 1");
  // The plain word sorts ahead of its rule line.
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"полёт", "полёт*"}));
  EXPECT_EQ(Log(), "");  // logging is off
}

// A word that differs from a dictionary line only by its trailing ? asks with Ok/Cancel; Ok
// replaces that line instead of adding one.
TEST_F(DicEditWordsTest, AnAskedFormReplacesThePlainOneAfterOk) {
  SetDic("всё\r\nёж\r\n");
  Form().InsertLog1->setChecked(true);
  SetWords("всё?\r\n");
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().AddToDic1->trigger();
  EXPECT_EQ(LastBox().Text, "Изменить \"всё\" на \"всё?\" ?");
  EXPECT_EQ(LastBox().Buttons, TMsgButtons::OkCancel);
  EXPECT_EQ(LastBox().DefaultButton, mrOk);
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё?", "ёж"}));
  // A replacement is logged as the new form, a TAB, then the form it replaced.
  EXPECT_EQ(Log(), "всё?\tвсё\r\n");
  EXPECT_TRUE(WordLines().empty());
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 0, правил: 0");  // a replacement counts nothing
  // Cancel changes nothing.
  SetWords("всё\r\n");
  dialogs.Answer(TDialogAnswer::Press(mrCancel));
  Form().AddToDic1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё?", "ёж"}));
  EXPECT_EQ(WordLines(), std::vector<std::string>{"всё"});
}

// A word that differs only in case asks Yes/No/Cancel: No adds it as a new line, Yes replaces the
// line, Cancel leaves both panes as they were.
TEST_F(DicEditWordsTest, AWordDifferingInCaseAsksYesNoCancel) {
  struct Case {
    TModalResult answer;
    std::vector<std::string> expected;
  };
  // With No, "Лёва" sorts before "лёва", so the new line follows it.
  const Case cases[] = {
      {mrNo, {"ёж", "Лёва", "лёва"}},
      {mrYes, {"ёж", "лёва"}},
      {mrCancel, {"ёж", "Лёва"}},
  };
  for (const Case& c : cases) {
    SetDic("ёж\r\nЛёва\r\n");
    SetWords("лёва\r\n");
    dialogs.Answer(TDialogAnswer::Press(c.answer));
    Form().AddToDic1->trigger();
    EXPECT_EQ(LastBox().Text, "Изменить \"Лёва\" на \"лёва\" ?");
    EXPECT_EQ(LastBox().Buttons, TMsgButtons::YesNoCancel);
    EXPECT_EQ(LastBox().DefaultButton, mrYes);
    EXPECT_EQ(DicLines(), c.expected) << c.answer;
    // The word leaves the word window on Yes and No, and stays on Cancel.
    EXPECT_EQ(WordLines().empty(), c.answer != mrCancel) << c.answer;
  }
}

// A word already present is selected in the dictionary and stays in the word window; the
// dictionary is not marked modified and no box is shown.
TEST_F(DicEditWordsTest, APresentWordIsOnlySelected) {
  SetDic("всё\r\nёж\r\n");
  SetWords("ёж\r\n");
  Form().AddToDic1->trigger();
  EXPECT_EQ(Dic().SelText(), "ёж");
  EXPECT_EQ(WordLines(), std::vector<std::string>{"ёж"});
  EXPECT_FALSE(Form().IsDicModified());
  EXPECT_TRUE(Boxes().empty());
}

// "еж" lacks ё, so it is refused with an error status, and the dictionary line with its ё variant
// is selected.
TEST_F(DicEditWordsTest, AnInvalidWordIsLocatedNotAdded) {
  SetDic("всё\r\nёж\r\n");
  SetWords("еж\r\n");
  Form().AddToDic1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёж"}));
  EXPECT_EQ(Status(), "Ошибка: строка без Ё");
  EXPECT_EQ(Dic().SelText(), "ёж");  // the variant found
}

TEST_F(DicEditWordsTest, LocateMovesOnlyTheCaret) {
  SetDic("всё\r\nёлка\r\n");
  SetWords("ёж\r\n");
  Form().SetDicStatus("before");
  Form().FindInDic1->trigger();
  EXPECT_EQ(Dic().SelStart(), Dic().LineIndex(1));
  EXPECT_EQ(Dic().SelLength(), 0);
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёлка"}));
  EXPECT_EQ(Status(), "before");
  // Empty word window, or an empty line at the caret: nothing.
  SetWords("");
  // Both an empty word window and an empty caret line leave the dictionary unchanged.
  Form().AddToDicIf(true);
  SetWords("\r\nёж\r\n");
  Form().AddToDicIf(true);
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёлка"}));
}

// DelFromDic1 acts on the focused pane; from the word window it removes the caret line without
// logging, and from the dictionary it logs "-", a TAB and the line, though InsertLog1 is not
// checked here.
TEST_F(DicEditWordsTest, DeletingADictionaryLineIsAlwaysLogged) {
  SetDic("всё\r\nёж\r\n");
  SetWords("ёлка\r\nящёр\r\n");
  Focus(Words());
  Form().DelFromDic1->trigger();
  EXPECT_EQ(WordLines(), std::vector<std::string>{"ящёр"});
  Focus(Dic());
  Dic().SetSelStart(Dic().LineIndex(1));
  Form().DelFromDic1->trigger();
  EXPECT_EQ(DicLines(), std::vector<std::string>{"всё"});
  EXPECT_EQ(Log(), "-\tёж\r\n");
}

// Lower1 rewrites the dictionary line holding the caret (offset 2, inside ЁЛКА), colours it red
// and keeps the caret where it was.
TEST_F(DicEditWordsTest, CaseCommandsRewriteTheLineAndLogChanges) {
  Form().InsertLog1->setChecked(true);
  SetDic("ЁЛКА\r\nёж\r\n");
  SetWords("ящёр\r\n");  // lower-case follows the word window (as the menu has it)
  Focus(Dic());
  Dic().SetSelStart(2);
  Form().Lower1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"ёлка", "ёж"}));
  EXPECT_EQ(ColourOfLine(0), clRed);
  EXPECT_EQ(Dic().SelStart(), 2);
  // Clearing the modified mark shows that rewriting a line already in lower case still marks the
  // dictionary modified.
  Form().SetDicModified(false);
  Dic().SetSelStart(Dic().LineIndex(1));
  Form().Lower1->trigger();  // already lower case: rewritten, not logged
  EXPECT_TRUE(Form().IsDicModified());
  Form().Upper1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"ёлка", "Ёж"}));
  // Only the two lines whose text changed are logged, each as the new form, a TAB, then the old
  // form.
  EXPECT_EQ(Log(), "ёлка\tЁЛКА\r\nЁж\tёж\r\n");
}

// insert.log that cannot be written (a folder, a FIFO that would wait for a reader for good,
// a device that would keep nothing): the command names the file and why, and changes
// nothing.
TEST_F(DicEditWordsTest, AnUnwritableLogStopsTheChange) {
  // A write to the FIFO could block, so the watchdog bounds the whole loop by kHangLimit.
  const TWatchdog watchdog(kHangLimit, "a change logged to a special file");
  Form().InsertLog1->setChecked(true);
  const std::string log = Path("insert.log");
  // The empty optional stands for the folder case, which mkdir makes at the log's path instead of
  // a special file.
  const std::optional<TSpecialKind> kinds[] = {std::nullopt, TSpecialKind::Fifo,
                                               TSpecialKind::Device};
  for (const std::optional<TSpecialKind> kind : kinds) {
    SCOPED_TRACE(kind ? SpecialKindName(*kind) : "Folder");
    std::optional<TSpecialFile> special;
    if (kind)
      special.emplace(*kind, log);
    else
      ASSERT_TRUE(QDir().mkdir(ToQString(log)));
    // Counting the boxes first lets the check below require exactly one new box per attempt.
    const size_t shown = Boxes().size();
    SetDic("всё\r\nёлка\r\n");
    SetWords("ёж\r\n");
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    Form().AddToDic1->trigger();
    ASSERT_EQ(Boxes().size(), shown + 1);
    const std::string reason = kind ? SpecialKindReason(*kind) : "это папка";
    // The message holds the file name in quotes, then a colon and the reason.
    EXPECT_NE(Boxes().back().find("insert.log\": " + reason), std::string::npos) << Boxes().back();
    EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёлка"}));
    EXPECT_EQ(WordLines(), std::vector<std::string>{"ёж"});
    Focus(Dic());
    // Deleting a dictionary line always writes to the log, so it meets the unwritable log too and
    // the line stays.
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    Form().DelFromDic1->trigger();
    EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёлка"}));
    EXPECT_FALSE(Form().IsDicModified());
    // After the failed writes, no busy cursor may remain on the form or on either pane.
    EXPECT_FALSE(BusyCursorShown());
    // The folder is removed so the next kind can be made at the same path.
    if (!kind) QDir().rmdir(ToQString(log));
  }
}

// Sweep removes only word-window lines equal to a dictionary line: "все" (no ё) and "Всё" (other
// case) stay; всё and ёж go.
TEST_F(DicEditWordsTest, SweepRemovesOnlyExactWords) {
  SetDic("всё\r\nёж\r\n");
  SetWords("все\r\nВсё\r\nвсё\r\nёж\r\nящёр\r\n");
  Form().SweepWordEditor1->trigger();
  EXPECT_EQ(WordLines(), (std::vector<std::string>{"все", "Всё", "ящёр"}));
  EXPECT_EQ(Status(), "2 слова убрано из окна слов");
  EXPECT_EQ(Words().SelStart(), Words().LineIndex(2));
  SetWords("ёж\r\n");
  Form().SweepWordEditor1->trigger();
  EXPECT_EQ(Status(), "1 слово убрано из окна слов");
  EXPECT_FALSE(BusyCursorShown());
}

TEST_F(DicEditWordsTest, WordFormsArriveBelowTheBaseWordInBlue) {
  MorphsLoaded = true;
  std::string asked;
  // The stub records the base word it is given and returns two forms as if the user had confirmed
  // them.
  Form().ShowMorphForm = [&] {
    asked = BaseWord;
    MorphResult = {"полёта", "полёту"};
    return true;
  };
  SetWords("полёт?\r\nящёр\r\n");
  // Setting MorphsLoaded alone leaves Morph1 disabled until UpdateDicMenus recomputes the menu
  // states.
  Form().UpdateDicMenus();
  EXPECT_TRUE(Form().Morph1->isEnabled());
  Form().Morph1->trigger();
  MorphsLoaded = false;
  EXPECT_EQ(asked, "полёт");
  // The base word is the caret line without its trailing ?, and each form is inserted below it
  // with that ? added.
  EXPECT_EQ(WordLines(), (std::vector<std::string>{"полёт?", "полёта?", "полёту?", "ящёр"}));
  EXPECT_EQ(Words().CharFormatAt(Words().LineIndex(1)).Color, clBlue);
  EXPECT_EQ(Words().CharFormatAt(Words().LineIndex(3)).Color, clBlack);
  EXPECT_EQ(Words().SelStart(), 0);

  // The base word on the last line, without a break after it.
  MorphsLoaded = true;
  // With the base on the last line and no line break after it, the forms are joined with CRLF and
  // no break follows the last one.
  SetWords("ящёр\r\nполёт");
  Words().SetSelStart(Words().LineIndex(1));
  Form().Morph1->trigger();
  MorphsLoaded = false;
  EXPECT_EQ(WordLines(), (std::vector<std::string>{"ящёр", "полёт", "полёта", "полёту"}));
  // Offset 5 is the last letter of "полёту" (letters 0–5), so the blue reaches the end of the
  // line.
  EXPECT_EQ(Words().CharFormatAt(Words().LineIndex(3) + 5).Color, clBlue);
  EXPECT_EQ(Words().Text(), "ящёр\r\nполёт\r\nполёта\r\nполёту");
}

}  // namespace
}  // namespace zuv
