#pragma once

#include <vector>

#include "app/questions/hints/HintObjects.h"
#include "engine/scene/Component.h"

namespace brenzo {

// A grid of a visual hint. It remembers the path that its template marked on it.
class BrenzoVisualHintGrid : public Component {
 public:
  explicit BrenzoVisualHintGrid(Node grid) : Component(std::move(grid)) {}

  // Makes the path that many points of (0, 0).
  void SetupGrid(int length) { path.assign(length, QPoint()); }
  // An empty handle for a place outside the grid.
  GridCell CellAt(QPoint cell) const {
    const bool inside = cell.x() >= 0 && cell.x() < columns && cell.y() >= 0 && cell.y() < rows;
    return inside ? cells[cell.x() + cell.y() * columns] : GridCell();
  }

  // In the template's order: x is the column and y the row, counted from the top.
  std::vector<QPoint> path;
  // A cell's width.
  float cellSize = 0;
  float spacing = 0;
  int columns = 0;
  int rows = 0;
  // In reading order; they are also the grid's children, named "Cell0", "Cell1" and so on.
  std::vector<GridCell> cells;
};

}  // namespace brenzo
