#pragma once

#include "app/preschool/rewards/Animator.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The flower that counts up to a number aloud, a petal a second.
class FlowerManager : public Component {
 public:
  explicit FlowerManager(const Node& parent);

  void PlayIntroParticles() const { _introParticles.Show(); }
  // 0 gets one petal, as 1 does. A count that runs out of petals ends without a word.
  void StartCount(int number);
  // Also ends the count and the blinking.
  void ResetPetals();

 private:
  Routine Count(int countingTo);

  Node _introParticles = Find("IntroParticles");
  Animator _eyes = Find<Animator>("Eyes");
  Animator _head = Find<Animator>("Head");
};

}  // namespace brenzo
