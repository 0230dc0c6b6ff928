#pragma once

#include <optional>

#include "app/questions/sprite-text/SpriteLabel.h"
#include "engine/scene/Controls.h"

// Handles to the objects that a visual hint is made of; their templates are in objects/.
namespace brenzo {

// A picture in a box. Its position is measured from the middle of the panel's bottom edge.
class HintImage : public Node {
 public:
  using Node::Node;

  // Makes one in the middle of `parent`.
  static HintImage CreateIn(const Node& parent);

  // The box's first child.
  Picture Image() const { return Find<Picture>("Image"); }
};

// A grid or a container: an object whose children are all of one size.
class CellLayout : public Node {
 public:
  using Node::Node;

  static CellLayout CreateIn(const Node& parent);

  void SetCellSize(QSizeF size) const { Set("cellSize", size); }
  // Nothing for an object of another kind.
  std::optional<QSizeF> CellSize() const;
};

// A cell of a grid. It is switched on in the grids "gridbuttons", "colorgrid" and "graph".
class GridCell : public Button {
 public:
  using Button::Button;

  static GridCell CreateIn(const Node& grid, bool isEven);

  // White, unless the template gave it a sprite; its tint is the cell's colour.
  Picture Background() const { return Find<Picture>("Image"); }
  // A white frame to tint, hidden at first.
  Picture Highlight() const { return Find<Picture>("Highlight"); }
  // It shrinks to fit, whatever its font size.
  SpriteLabel Caption() const { return Find<SpriteLabel>("Text"); }
  // Its place on the checkerboard.
  bool IsEven() const { return Get("even").toBool(); }
};

}  // namespace brenzo
