// The statistics window: how often each dictionary entry fired since the statistics were
// last reset. Each opening fills both tables from the counters, sorted by the first column;
// a click on a column's header sorts by that column; "Сохранить" writes the report.
#pragma once

#include <QDialog>
#include <string>

class QPushButton;

namespace zuv {

class TStringGrid;

class TStatForm : public QDialog {
  Q_OBJECT

 public:
  explicit TStatForm(QWidget* parent = nullptr);

  void FillStatistics();
  // Sorts a grid's data rows by a column and marks that column's header.
  void SortGrid(TStringGrid& grid, int col);
  // A mouse release on a grid: a header other than the sorted one sorts by its column.
  void GridHeaderClick(TStringGrid& grid, QPoint point);
  void bSaveClick();
  // Writes the report; a failure is shown in an error box naming the file.
  bool SaveStatistics(const std::string& fileName);

  TStringGrid* sgWords;
  TStringGrid* sgCombiWords;
  QPushButton* bSave;
  // The column each grid is sorted by; -1: none.
  int WordsSortCol = -1;
  int CombiWordsSortCol = -1;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zuv
