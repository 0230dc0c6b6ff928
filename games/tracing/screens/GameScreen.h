#pragma once

#include "app/host-games/TracingGame.h"
#include "engine/scene/Component.h"

namespace brenzo {
class AlphabetObjectManager;
class NumberFinishAnim;
}  // namespace brenzo

namespace brenzo::tracing {

// The screen on which one shape is traced, submitted and rewarded.
class GameScreen : public Component {
 public:
  explicit GameScreen(const Node& scene);

  void SetUpShape(const QString& character, ShapeType type);
  void DestroyCurrentShape();
  // Ends the reward, and lays the shape out afresh if there is one.
  void ResetProgress();

 private:
  void Complete(QSizeF shapeSize);
  Routine RewardLetter(QSizeF shapeSize);

  AlphabetObjectManager* _letterReward;
  NumberFinishAnim* _numberReward;
  Node _cheer = Find("Cheer");
  Node _board;
  // Empty while there is no shape.
  QString _character;
  ShapeType _type = ShapeType::Letters;
  // Owns all that belongs to one go at the shape.
  Owner _attempt;
};

}  // namespace brenzo::tracing
