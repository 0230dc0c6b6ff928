#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

class ShapeItem;
class TracingGame;

// Builds the album, a grid of the current list's shapes, each time it comes on screen.
class MenuController : public Component {
 public:
  // `gridParent` is a Grid with a `cellSize`.
  MenuController(const Node& gridParent, TracingGame& game) : Component(gridParent), _game(game) {}

 protected:
  void OnShown() override;
  void OnHidden() override { _opening.Stop(); }

 private:
  void SelectItem(const ShapeItem& item);
  Routine OpenAfter(Routine buttonEffect);

  TracingGame& _game;
  bool _isLetter = true;
  double _itemScale = 1;
  RoutineHandle _opening;
};

}  // namespace brenzo
