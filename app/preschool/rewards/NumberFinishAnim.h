#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

class FlowerManager;

// The reward for a traced number: it moves aside for the counting flower.
class NumberFinishAnim : public Component {
 public:
  explicit NumberFinishAnim(const Node& parent);

  void ShowFinishAnim(const Node& shape, int number) { Start(Reward(shape, number)); }
  // Ends the reward, whichever step it is at.
  void HideAnim();

 private:
  Routine Reward(Node shape, int number);

  FlowerManager* _flowerManager;
};

}  // namespace brenzo
