/*
 * Makes a QTableWidget act as a grid whose row 0 is the horizontal header, so grid row r is table
 * row r - 1 and the table holds one row fewer than RowCount reports. Cell and SetCell do that
 * translation and convert texts between Windows-1251 strings and QString. The constructor installs
 * this object as event filter on both the cell viewport and the header viewport. Mouse releases
 * there reach OnMouseUp in the grid's own coordinates, MouseToCell maps such a point back to a
 * cell, and CellCentre goes the other way.
 */
#include "platform/window/StringGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "platform/files/Cp1251.h"

namespace zuv {

TStringGrid::TStringGrid(const std::vector<int>& colWidths, int rowHeight, QWidget* parent)
    : QTableWidget(0, static_cast<int>(colWidths.size()), parent) {
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  verticalHeader()->setMinimumSectionSize(rowHeight);
  // The header is 4 pixels taller than a body row.
  horizontalHeader()->setFixedHeight(rowHeight + 4);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Each column gets a header item here, which SetCell relies on when it writes row 0 without
  // checking for null.
  for (int c = 0; c < static_cast<int>(colWidths.size()); ++c) {
    setHorizontalHeaderItem(c, new QTableWidgetItem());
    setColumnWidth(c, colWidths[c]);
  }
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  // Mouse events go to these child viewports, not to the table itself, so both are filtered to
  // feed OnMouseUp.
  viewport()->installEventFilter(this);
  horizontalHeader()->viewport()->installEventFilter(this);
}

void TStringGrid::SetRowCount(int rows) {
  // The count includes the header: 5 gives 4 table rows, and 1, 0 or a negative count give none.
  setRowCount(std::max(rows, 1) - 1);
}

std::string TStringGrid::Cell(int col, int row) const {
  // A cell never written has no item and reads as "".
  const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
  return cell ? FromQString(cell->text()) : std::string();
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  if (row == 0) {
    horizontalHeaderItem(col)->setText(ToQString(text));
    return;
  }
  QTableWidgetItem* cell = item(row - 1, col);
  // Body items are created on first write, matching the null check in Cell.
  if (!cell) {
    cell = new QTableWidgetItem();
    setItem(row - 1, col, cell);
  }
  cell->setText(ToQString(text));
}

bool TStringGrid::MouseToCell(QPoint point, int& col, int& row) const {
  const QHeaderView* header = horizontalHeader();
  const QPoint inHeader = header->mapFrom(this, point);
  // The header is tested first because it lies outside the cell viewport.
  if (header->rect().contains(inHeader)) {
    col = header->logicalIndexAt(inHeader.x());
    row = 0;
    return col >= 0;
  }
  const QPoint inView = viewport()->mapFrom(this, point);
  if (!viewport()->rect().contains(inView)) return false;
  col = columnAt(inView.x());
  const int r = rowAt(inView.y());
  // Below the last row rowAt gives -1, so row becomes 0, but false is returned and row must not be
  // used.
  row = r + 1;
  return col >= 0 && r >= 0;
}

QPoint TStringGrid::CellCentre(int col, int row) const {
  if (row == 0) {
    const QHeaderView* header = horizontalHeader();
    const int x = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
    return header->mapTo(this, QPoint(x, header->height() / 2));
  }
  // visualRect is in viewport coordinates, hence the mapping to the grid.
  const QRect cell = visualRect(model()->index(row - 1, col));
  return viewport()->mapTo(this, cell.center());
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && OnMouseUp) {
    auto* widget = static_cast<QWidget*>(watched);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    OnMouseUp(widget->mapTo(this, at));
  }
  // The release is only reported, never consumed, so selection still happens.
  return QTableWidget::eventFilter(watched, event);
}

}  // namespace zuv
