#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// The star of an album tile.
class StarDisplay : public Node {
 public:
  using Node::Node;

  // Takes the number of times that the shape was traced. From three on the star is golden, and pulses.
  void ShowStars(int level) const;
};

// One tile of the album.
class ShapeItem : public Component {
 public:
  ShapeItem(const Node& grid, int id, const QString& name, double scale);

  // The squash and the pause between a tap and the game screen.
  Routine ButtonEffect() const;

  // The index in the current shape list.
  const int ID;
  const QString shapeName;
  const Button button = Find<Button>("Tile");

 protected:
  void OnShown() override;
};

}  // namespace brenzo
