/*
 * Turns boxes, cell counts and spacings into cell sizes and positions, without holding any state.
 * For a grid or a container, a cell size is worked out first and then passed back in with a place
 * or an index to get a centre. Places count from 0 at the top left while y grows upward, so row
 * terms are subtracted.
 */
#include "app/questions/hints/rules/HintGeometry.h"

#include <algorithm>
#include <cmath>

namespace brenzo::HintGeometry {
namespace {

constexpr double kPanelInset = 20;
// Cells that share a length exactly must not wrap through rounding.
constexpr double kFitTolerance = 0.001;

}  // namespace

// There is one more gap than there are cells: 3 columns in a width of 340 with spacing 10 get (340
// - 40) / 3 = 100 each.
QSizeF CellInBox(const GridShape& grid, QSizeF box) {
  return {(box.width() - grid.spacing * (grid.columns + 1.0)) / grid.columns,
          (box.height() - grid.spacing * (grid.rows + 1.0)) / grid.rows};
}

QSizeF CellInPanel(const GridShape& grid, QSizeF panel) {
  const QSizeF room = panel - QSizeF(kPanelInset, kPanelInset);
  if (grid.rows == 1) return {room.width(), room.height() / grid.columns};
  return {room.width() / grid.columns, room.height() / grid.rows};
}

QPointF CellCentre(const GridShape& grid, QSizeF cell, QPoint place) {
  return {(place.x() - (grid.columns - 1) / 2.0) * (cell.width() + grid.spacing),
          ((grid.rows - 1) / 2.0 - place.y()) * (cell.height() + grid.spacing)};
}

// The x is the cell's centre, not its left edge: with cells of 100, spacing 10 and a box 230 wide,
// column 0 gives 110 - 165 = -55, as CellCentre does for two columns.
QRectF OverlayRect(QSizeF gridBox, double panelHeight, double cellSize, double spacing, QPoint place) {
  const double pitch = cellSize + spacing;
  return {pitch * (place.x() + 1) - (gridBox.width() + cellSize) / 2,
          (panelHeight + gridBox.height()) / 2 - spacing - pitch * (place.y() + 0.5), cellSize, cellSize};
}

QSizeF ContainerCell(Qt::Orientation axis, float length, int slots, float aspect, std::optional<float> breadth) {
  const float size = length / static_cast<float>(std::max(slots, 1));
  if (!breadth) return {size, size};
  const float across = size * aspect;
  // Too small a breadth shrinks both sides, which keeps the aspect: length 300, 3 slots, aspect 2
  // and breadth 150 give 150 by 75 instead of 200 by 100.
  const QSizeF downward = *breadth < across ? QSizeF(*breadth, *breadth / aspect) : QSizeF(across, size);
  return axis == Qt::Vertical ? downward : downward.transposed();
}

QPointF ContainerItemCentre(QSizeF box, QSizeF cell, Qt::Orientation axis, Qt::Alignment alignment, int index,
                            int count) {
  const bool downward = axis == Qt::Vertical;
  const double room = downward ? box.height() : box.width();
  const double step = downward ? cell.height() : cell.width();
  // A cell without extent puts all items on one line instead of dividing by zero. `count` must be
  // at least 1, as it is the upper bound of the clamp below.
  const double fitting = step > 0 ? room / step + kFitTolerance : count;
  const int perLine = static_cast<int>(std::clamp<double>(fitting, 1, count));
  const int lines = (count + perLine - 1) / perLine;

  const GridShape block{downward ? lines : perLine, downward ? perLine : lines};
  // Places are worked out along the filling direction and transposed for a downward one: with 3
  // per line, item 3 has place (0, 1), which becomes the top of the second column.
  const QPoint place(index % perLine, index / perLine);
  const QSizeF slack = (box - QSizeF(block.columns * cell.width(), block.rows * cell.height())) / 2;
  const int rightward = alignment.testFlag(Qt::AlignRight) - alignment.testFlag(Qt::AlignLeft);
  const int upward = alignment.testFlag(Qt::AlignTop) - alignment.testFlag(Qt::AlignBottom);
  return CellCentre(block, cell, downward ? place.transposed() : place) +
         QPointF(rightward * slack.width(), upward * slack.height());
}

}  // namespace brenzo::HintGeometry
