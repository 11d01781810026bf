#pragma once

#include <QColor>
#include <QWidget>

namespace tsifrel {

// StringGrid1: an empty grid of cells with all their lines drawn, no fixed rows or columns and
// no scroll bars. Shown in place of the picture when the player chooses the grid background;
// its cells take the colour the player picks.
class CellGrid final : public QWidget {
  Q_OBJECT

 public:
  CellGrid(int columns, int rows, int cellSize, QWidget* parent);

  int ColumnCount() const { return Columns_; }
  int RowCount() const { return Rows_; }
  int CellSize() const { return CellSize_; }

  void SetCellColour(const QColor& colour);
  const QColor& CellColour() const { return CellColour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Columns_;
  int Rows_;
  int CellSize_;
  QColor CellColour_;
};

}  // namespace tsifrel
