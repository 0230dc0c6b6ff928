#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// The host game's companion. It outlives the game's scene, keeps the game's reward flags, and offers handlers for
// controls that reach into the learning layer. Those do nothing while the part that they need is not loaded.
class TumblefenManager : public Component, public Singleton<TumblefenManager> {
 public:
  TumblefenManager();

  // These two act even while the learning interface is on; the others do not.
  void AskCompulsoryQuestion();
  void TestCrossPromotion();

  void AskHundredShopQuestions();
  void AskReviveQuestion();
  void AskShopQuestion();
  void OpenShop();
  void BackToMathlab();
  // Play starts only at every so-manyth press, as the question frequency says.
  void TogglePlaying();

  // Only the game sets, reads and clears them: they say what a finished series is to give.
  bool canGetExtraCoins = false;
  bool canGetExtraMoves = false;
  Label TogglePlayButtonText;

 private:
  void OnCreate() override;
  void AskShopQuestions(int count);

  bool _isPlaying = false;
};

}  // namespace brenzo
