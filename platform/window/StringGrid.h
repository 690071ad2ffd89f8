// Our stand-in for the class library's string grid with one fixed header row: cells are
// Windows-1251 texts addressed (column, row), row 0 being the header; the cells cannot be
// edited. OnMouseUp reports a released mouse button in the grid's own coordinates, and
// MouseToCell maps such a point to a cell.
#pragma once

#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

namespace zuv {

class TStringGrid : public QTableWidget {
  Q_OBJECT

 public:
  // Columns of these widths; rows of this height.
  TStringGrid(const std::vector<int>& colWidths, int rowHeight, QWidget* parent = nullptr);

  int ColCount() const { return columnCount(); }
  int RowCount() const { return rowCount() + 1; }
  void SetRowCount(int rows);  // the header row included, so at least 1
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  // The cell under a point of the grid; false when the point is on no cell.
  bool MouseToCell(QPoint point, int& col, int& row) const;
  // The centre of a cell in the grid's coordinates (for tests, and to show a cell).
  QPoint CellCentre(int col, int row) const;

  std::function<void(QPoint point)> OnMouseUp;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zuv
