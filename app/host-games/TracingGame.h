#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QStringList>

#include "engine/scene/Node.h"

namespace brenzo {

class BrenzoToddlerSubSubject;

enum class ShapeType { Letters, Numbers };

// One shape of an album. Templates are named after their character: "A", "7".
struct ShapeEntry {
  QString tracingTemplate;
  // Without a tile the album leaves the shape out.
  std::optional<QString> menuDisplay;
};

// A shape's id is its index.
using ShapeList = std::vector<ShapeEntry>;

// What the app needs of the game in the preschool panel. The game calls back into app/preschool/.
class TracingGame {
 public:
  virtual ~TracingGame() = default;

  // Shows the selected shape of the current list.
  virtual void OpenGameScreen() = 0;
  virtual void DestroyCurrentShape() = 0;
  // Also ends a reward that is under way.
  virtual void ResetProgress() = 0;

  const ShapeList& CurrentList() const { return currentType == ShapeType::Letters ? letters : numbers; }

  ShapeList letters;
  ShapeList numbers;
  ShapeType currentType = ShapeType::Letters;
  int selectedShapeId = 0;

  // The letters that can be traced, and those that have a tile.
  QStringList letterTemplates;
  QStringList letterMenuTemplates;
  // The main menu's letters button and numbers button, and the two places for them.
  std::array<BrenzoToddlerSubSubject*, 2> toddlerSubSubjects{};
  Node leftTransform;
  Node rightTransform;
};

}  // namespace brenzo
