#pragma once

#include <optional>

#include <QRectF>

#include "app/questions/hints/HintObjects.h"

namespace brenzo {

class BrenzoVisualHintCreator;
class BrenzoVisualHintGrid;

// The way to the builder that started last, and overlays on the path grid that it drew.
namespace BrenzoVisualHintManager {

// Null when there is none.
BrenzoVisualHintCreator* VisualHintCreator();
void Register(BrenzoVisualHintCreator& creator);
// The grid "pathgrid", or null.
BrenzoVisualHintGrid* PathGrid();

// The place of a cell of the path grid, as CreateImageObject takes it: x and y are not a corner but the cell's middle
// (half a gap low), measured from the middle of the panel's bottom edge. Nothing without a path grid.
std::optional<QRectF> GetRectOfCurrentCommand(int column, int row);

// Puts a picture over the hint. `sprite` is a resource path; without one, "obstacle0" to "obstacle2" get their own.
HintImage CreateImageObject(const QString& name, const QString& sprite, const QRectF& rect, float rotation);

}  // namespace BrenzoVisualHintManager
}  // namespace brenzo
