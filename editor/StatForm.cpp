/*
 * Fills a dialog's two string grids from the dictionaries' counters each time it is shown: one
 * grid for word forms and rules, one for combinations. The rows come from the StatTables builders.
 * Sorting is an index sort over the data rows that leaves the header and totals rows fixed. The
 * sorted column is kept per grid, so a click on the header that is already sorted does nothing.
 * Saving builds the report from the grids as shown, in their current order.
 */
#include "editor/StatForm.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <numeric>

#include "common/AskWindow.h"
#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "editor/StatTables.h"
#include "platform/dialogs/DialogPlace.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/files/TextFile.h"
#include "platform/window/StringGrid.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

constexpr int kRowHeight = 15;

// Rows 1 .. RowCount - 1 of a grid: the data rows and the totals row.
TGridRows BodyRows(const TStringGrid& grid) {
  TGridRows rows;
  for (int r = 1; r < grid.RowCount(); ++r) {
    TGridRow row;
    for (int c = 0; c < grid.ColCount(); ++c)
      row.push_back(grid.Cell(c, r));
    rows.push_back(std::move(row));
  }
  return rows;
}

void PutRows(TStringGrid& grid, const TGridRows& rows) {
  // One row more than the builders return, for the header; the builders' rows already end with the
  // totals row.
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCell(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
}

}  // namespace

TStatForm::TStatForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(ToQString("Статистика"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(575, 501);
  KeepDialogPlace(*this);
  setFont(AskFont(11));  // the dialog font, MS Sans Serif 8
  sgWords = new TStringGrid({150, 80, 80, 80, 80, 80}, kRowHeight, this);
  sgWords->setGeometry(0, 0, 575, 250);
  sgCombiWords = new TStringGrid({474, 80}, kRowHeight, this);
  sgCombiWords->setGeometry(0, 251, 575, 225);
  bSave = new QPushButton(ToQString("Сохранить"), this);
  bSave->setGeometry(255, 479, 75, 20);
  bSave->setAutoDefault(false);
  sgWords->OnMouseUp = [this](QPoint point) { GridHeaderClick(*sgWords, point); };
  sgCombiWords->OnMouseUp = [this](QPoint point) { GridHeaderClick(*sgCombiWords, point); };
  connect(bSave, &QPushButton::clicked, this, &TStatForm::bSaveClick);
}

void TStatForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FillStatistics();
}

void TStatForm::FillStatistics() {
  static const char* const kHeaders[] = {"Общее число", "Было так", "Стало так", "Было не так",
                                         "Стало не так"};
  // Only columns 1 to 5 of the word grid get headers; the header of column 0 is left as it is.
  for (int c = 1; c <= 5; ++c)
    sgWords->SetCell(c, 0, kHeaders[c - 1]);
  PutRows(*sgWords, WordStatRows(Dic));
  sgCombiWords->SetCell(1, 0, kHeaders[0]);
  PutRows(*sgCombiWords, CombiStatRows(CombiDic));
  WordsSortCol = -1;
  CombiWordsSortCol = -1;
  SortGrid(*sgWords, 0);
  SortGrid(*sgCombiWords, 0);
}

void TStatForm::SortGrid(TStringGrid& grid, int col) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The data rows only: the header and the totals row stay where they are.
  const int dataRows = grid.RowCount() - 2;
  if (dataRows > 0) {
    std::vector<int> order(dataRows);
    // order holds grid row numbers 1..dataRows. stable_sort keeps equal cells in their previous
    // order, so texts that compare equal do not swap.
    std::iota(order.begin(), order.end(), 1);
    auto compare = col == 0 ? CompareWordRows : CompareNumberRows;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return compare(grid.Cell(col, a), grid.Cell(col, b)) < 0;
    });
    // The snapshot is taken before any write, because the writes overwrite rows still to be read.
    // Element order[r-1]-1 is the source of grid row r.
    const TGridRows snapshot = BodyRows(grid);
    for (int r = 1; r <= dataRows; ++r)
      for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetCell(c, r, snapshot[order[r - 1] - 1][c]);
  }
  // Every header loses its mark except the sorted column's, which gets one; AddSortMark does not
  // double a mark already there.
  for (int c = 0; c < grid.ColCount(); ++c) {
    const std::string header = grid.Cell(c, 0);
    grid.SetCell(c, 0, c == col ? AddSortMark(header) : RemoveSortMark(header));
  }
  (&grid == sgWords ? WordsSortCol : CombiWordsSortCol) = col;
  QApplication::restoreOverrideCursor();
}

void TStatForm::GridHeaderClick(TStringGrid& grid, QPoint point) {
  int col = -1;
  int row = -1;
  // Only a release that lands on a cell of row 0 counts.
  if (!grid.MouseToCell(point, col, row) || row != 0) return;
  if (col != (&grid == sgWords ? WordsSortCol : CombiWordsSortCol)) SortGrid(grid, col);
}

void TStatForm::bSaveClick() {
  TFileDialog dialog;
  dialog.InitialDir = ProgramDir;
  dialog.FileName = "zuv_stat.log";
  const TFileChoice choice = Dialogs().SaveFile(dialog);
  if (choice.Ok) SaveStatistics(choice.FileName);
}

// The report is taken from the grids' cells, so it follows the current sort order with the totals
// row last. On failure, error carries the message that is shown.
bool TStatForm::SaveStatistics(const std::string& fileName) {
  std::string error;
  if (WriteFileAtomically(fileName, StatisticsReport(BodyRows(*sgWords), BodyRows(*sgCombiWords)),
                          &error))
    return true;
  ShowError(error);
  return false;
}

}  // namespace zuv
