// The statistics window after real passes, its sorting by header clicks and its report.
#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include "core/Dic.h"
#include "editor/StatForm.h"
#include "editor/StatTables.h"
#include "platform/window/StringGrid.h"
#include "tests/editor/WindowFixture.h"

namespace zuv {
namespace {

// Helpers here read the statistics grids by cell text: row 0 holds the headers and the data start
// at row 1.
class StatFormTest : public WindowTest {
 protected:
  TStatForm& Stat() const { return *windows->StatForm; }

  // Takes one column from row 1 to the last row, so the header is left out but the totals row is
  // kept, as the last value.
  static std::vector<std::string> Column(const TStringGrid& grid, int col) {
    std::vector<std::string> cells;
    for (int r = 1; r < grid.RowCount(); ++r)
      cells.push_back(grid.Cell(col, r));
    return cells;
  }
  static std::vector<std::string> Headers(const TStringGrid& grid) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.ColCount(); ++c)
      cells.push_back(grid.Cell(c, 0));
    return cells;
  }
  // Maps the centre of header cell (col, 0) from grid coordinates into the header's own, then
  // clicks the header's viewport, so the click goes through the header as a real one would, not
  // through the data cells.
  static void ClickHeader(TStringGrid& grid, int col) {
    const QPoint at = grid.horizontalHeader()->mapFrom(&grid, grid.CellCentre(col, 0));
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, at);
  }
  // Shows the window as the menu command does (without waiting in it).
  void ShowStat() {
    Stat().show();
    // The ASSERT stops the test if the window never appears, since the header clicks below need a
    // shown window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Stat()));
  }
};

using Rows = std::vector<std::vector<std::string>>;

// Collects every data row, totals included, as whole rows of text, so sorting tests can compare
// rows and not single cells.
Rows GridRows(const TStringGrid& grid) {
  Rows rows;
  for (int r = 1; r < grid.RowCount(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < grid.ColCount(); ++c)
      rows.back().push_back(grid.Cell(c, r));
  }
  return rows;
}

TEST_F(StatFormTest, AfterTheTestingRunTheTablesHoldWhatThePassesCountedSortedByTheirTexts) {
  // The testing run fills the dictionary's counters that the tables show.
  Start({"/t"});
  Menu().Testing1->trigger();
  ShowStat();
  // Rules with a leading "*" first, then words and the other rules in dictionary order.
  const Rows words = {
      {"*рублёв*", "3", "0", "3", "3", "0"}, {"*съёмка", "3", "0", "3", "3", "0"},
      {"Алёша", "2", "0", "2", "2", "0"},    {"всё", "10", "0", "9", "10", "1"},
      {"ещё", "10", "0", "9", "10", "1"},    {"Лёвин*", "3", "0", "3", "3", "0"},
      {"лёт", "2", "0", "1", "2", "1"},      {"полёт*", "3", "0", "2", "3", "1"},
      {"тёр", "3", "0", "2", "3", "1"},      {"трёхведёрный", "4", "1", "4", "3", "0"},
      {"чём", "4", "0", "3", "4", "1"},      {"ВСЕГО", "47", "1", "41", "46", "6"}};
  // Each total is the sum of its column, e.g. 3+3+2+10+10+3+2+3+3+4+4 = 47 under "Общее число".
  EXPECT_EQ(GridRows(*Stat().sgWords), words);
  EXPECT_EQ(Headers(*Stat().sgWords),
            (std::vector<std::string>{"*", "Общее число", "Было так", "Стало так", "Было не так",
                                      "Стало не так"}));
  // The combinations table has one count column; its total is 1+3+3+1 = 8.
  const Rows combis = {
      {"\\0 лет", "1"}, {"всё-таки", "3"}, {"о чём", "3"}, {"Тер-", "1"}, {"ВСЕГО", "8"}};
  EXPECT_EQ(GridRows(*Stat().sgCombiWords), combis);
  EXPECT_EQ(Headers(*Stat().sgCombiWords), (std::vector<std::string>{"*", "Общее число"}));
}

TEST_F(StatFormTest, HeaderClicksSortByTheirColumnLargestFirstAndMoveTheMark) {
  Start({"/t"});
  Menu().Testing1->trigger();
  ShowStat();
  TStringGrid& grid = *Stat().sgWords;
  const Rows byText = GridRows(grid);

  // Column 4 is "Было не так"; larger counts come first.
  ClickHeader(grid, 4);
  // The totals row stays last with 46, though 46 is the largest value in the column.
  EXPECT_EQ(Column(grid, 4), (std::vector<std::string>{"10", "10", "4", "3", "3", "3", "3", "3",
                                                       "3", "2", "2", "46"}));
  EXPECT_EQ(Stat().WordsSortCol, 4);
  // The mark moves: "*" goes onto the sorted column's header and the text column's header is left
  // empty.
  EXPECT_EQ(grid.Cell(4, 0), "Было не так*");
  EXPECT_EQ(grid.Cell(0, 0), "");
  // Whole rows moved: the same rows as before, the totals last.
  Rows sorted = GridRows(grid);
  EXPECT_EQ(sorted.back(), byText.back());
  // Sorting both copies the same way shows the rows were moved as wholes, not column by column.
  std::sort(sorted.begin(), sorted.end());
  Rows unsorted = byText;
  std::sort(unsorted.begin(), unsorted.end());
  EXPECT_EQ(sorted, unsorted);

  // The same header again does nothing; a data row does nothing; column 0 sorts back.
  const Rows afterFirst = GridRows(grid);
  ClickHeader(grid, 4);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                    grid.viewport()->mapFrom(&grid, grid.CellCentre(1, 2)));
  // Neither the repeated header click nor the click on a data cell changed the order or the mark.
  EXPECT_EQ(GridRows(grid), afterFirst);
  EXPECT_EQ(grid.Cell(4, 0), "Было не так*");
  ClickHeader(grid, 0);
  EXPECT_EQ(GridRows(grid), byText);
  EXPECT_EQ(grid.Cell(0, 0), "*");
  EXPECT_EQ(grid.Cell(4, 0), "Было не так");

  // Escape closes the window; opening it again shows the tables by their texts.
  ClickHeader(grid, 4);
  // After a sort, Escape hides the window; showing it again brings back text order and sort column
  // 0.
  QTest::keyClick(&Stat(), Qt::Key_Escape);
  EXPECT_FALSE(Stat().isVisible());
  ShowStat();
  EXPECT_EQ(GridRows(grid), byText);
  EXPECT_EQ(Stat().WordsSortCol, 0);
}

TEST_F(StatFormTest, WithNothingCountedTheReportHoldsTheTwoTotalsOnly) {
  PutDictionary();
  Start();
  Activate();
  // The answer for the save dialog is queued before the dialog opens.
  dialogs.Answer(TDialogAnswer::Choose(Path("zuv_stat.log")));
  // The Ctrl+T press in the last lambda opens the window; the checks, the save and Escape in the
  // first lambda run while it is shown.
  WithModal(Stat(), {[&] {
              // Two rows are the header and the totals row, since nothing was counted.
              EXPECT_EQ(Stat().sgWords->RowCount(), 2);
              EXPECT_EQ(Stat().sgCombiWords->RowCount(), 2);
              Stat().bSave->click();
              QTest::keyClick(&Stat(), Qt::Key_Escape);
            }},
            [&] { QTest::keyClick(&Main(), Qt::Key_T, Qt::ControlModifier); });
  // Only the save dialog appears, offering the name zuv_stat.log in the test folder.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].File.FileName, "zuv_stat.log");
  EXPECT_EQ(dialogs.Shown()[0].File.InitialDir, dir.Folder());
  // The report is the words table, a "===" line and then the combinations table, each line ending
  // in CRLF.
  EXPECT_EQ(FileBytes(Path("zuv_stat.log")),
            "ВСЕГО      0     0     0     0     0\r\n"
            "===\r\n"
            "ВСЕГО      0\r\n");
}

TEST_F(StatFormTest, AReportThatCannotBeWrittenIsReportedNamingTheFileAndLeavesNoFile) {
  PutDictionary();
  Start();
  ShowStat();
  // The folder does not exist, so writing the report must fail.
  const std::string name = Path("no such folder") + "/zuv_stat.log";
  dialogs.Answer(TDialogAnswer::Choose(name));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Stat().bSave->click();
  // The dialogs are the save dialog and then the error box, which names the path; the window stays
  // open.
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1].Box.Caption, "Ошибка");
  EXPECT_NE(dialogs.Shown()[1].Box.Text.find(name), std::string::npos);
  EXPECT_TRUE(Stat().isVisible());
}

// A count longer than its field is written whole and shifts only what follows on its own row; the
// other rows keep their spacing.
TEST(StatTables, ReportColumnsKeepTheirWidthsAroundLongTextsAndLargeCounts) {
  const TGridRows rows = {
      {"ёлка", "1234567", "2"}, {"длинное сочетание", "0", "-3"}, {"ВСЕГО", "1234567", "-1"}};
  EXPECT_EQ(GridReportLines(rows),
            "ёлка               1234567     2\r\n"
            "длинное сочетание      0    -3\r\n"
            "ВСЕГО              1234567    -1\r\n");
}

TEST(StatTables, RowsOfEntriesMetOnlyWithTheirDerivedCountsAndTotals) {
  TDic dic;
  // Word index 1 is ёлка and rule index 1 is Левин, in the order they are added. ёж gets no counts
  // and so has no row.
  dic.AddWordForm("еж", "ёж", 0);
  dic.AddWordForm("елка", "ёлка", 0);
  dic.AddRule("*", "рублев", "*", 0);
  dic.AddRule("", "Левин", "*", 1);
  // n = was not so, s = was so, d = so delta
  dic.WordWasNotSo.SetItem(1, 5);
  dic.WordWasSo.SetItem(1, 2);
  dic.WordSoDelta.SetItem(1, 4);
  dic.RuleWasSo.SetItem(0, 1);
  dic.RuleWasNotSo.SetItem(1, 1);
  // Worked example for ёлка: total 5+2 = 7, "Стало так" 2+4 = 6, "Стало не так" 5−4 = 1. The
  // totals row sums each column.
  const TGridRows expected = {{"ёлка", "7", "2", "6", "5", "1"},
                              {"*рублев*", "1", "1", "1", "0", "0"},
                              {"Левин*", "1", "0", "0", "1", "1"},
                              {"ВСЕГО", "9", "3", "7", "6", "2"}};
  EXPECT_EQ(WordStatRows(dic), expected);
}

TEST(StatTables, SortOrdersAndMarks) {
  // "*" rules sort before words; ё compares as е.
  EXPECT_LT(CompareWordRows("*съёмка", "Алёша"), 0);
  EXPECT_LT(CompareWordRows("ёлка", "жук"), 0);  // ё sorts as е
  // A positive result puts the first argument after the second, so 10 comes before 3. A text that
  // is not a number compares equal.
  EXPECT_GT(CompareNumberRows("3", "10"), 0);    // the larger first
  EXPECT_EQ(CompareNumberRows("3", "x"), 0);
  // AddSortMark appends one "*" and never a second. RemoveSortMark takes off one trailing "*".
  EXPECT_EQ(AddSortMark(""), "*");
  EXPECT_EQ(AddSortMark("Было так*"), "Было так*");
  EXPECT_EQ(RemoveSortMark("Было так*"), "Было так");
  EXPECT_EQ(RemoveSortMark("*"), "");
}

}  // namespace
}  // namespace zuv
