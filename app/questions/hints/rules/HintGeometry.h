#pragma once

#include <optional>

#include <QRectF>

// The sizes and places of cells, in design units and y-up.
namespace brenzo::HintGeometry {

// A grid as its template asks for it.
struct GridShape {
  int columns = 1;
  int rows = 1;
  float spacing = 0;
};

// The cells share the box, with a gap between them and around them.
QSizeF CellInBox(const GridShape& grid, QSizeF box);
// The cells share the whole panel, as in portrait math. Those of a single row are to be stacked.
QSizeF CellInPanel(const GridShape& grid, QSizeF panel);
// From the grid's centre. Rows count from the top.
QPointF CellCentre(const GridShape& grid, QSizeF cell, QPoint place);
// Where an overlay goes on a cell of a grid that is centred in its panel: from the middle of the panel's bottom edge.
QRectF OverlayRect(QSizeF gridBox, double panelHeight, double cellSize, double spacing, QPoint place);

// The cell of a container whose `slots` share `length` in the filling direction. `aspect` is the picture's extent
// across that direction over its extent along it, and `breadth` limits the former; without one the cell is square.
QSizeF ContainerCell(Qt::Orientation axis, float length, int slots, float aspect, std::optional<float> breadth);
// The centre of item `index` of `count`, from the container's centre. Items that do not fit begin another line.
QPointF ContainerItemCentre(QSizeF box, QSizeF cell, Qt::Orientation axis, Qt::Alignment alignment, int index,
                            int count);

}  // namespace brenzo::HintGeometry
