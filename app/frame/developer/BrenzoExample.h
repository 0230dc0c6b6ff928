#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// A screen for developers that stands in for a host game: it starts each kind of question series and counts the coins
// that they pay. Like a game, it holds still while the learning interface is on.
class BrenzoExample : public Component {
 public:
  explicit BrenzoExample(const Node& parent);

  void CollectReward(const QString& rewardId, float rewardAmount);
  void ResetCoins();
  void AskCompulsoryQuestion();
  void AskReviveQuestion();
  void AskShopQuestion();
  void OpenShop();
  void BackToMathlab();
  void TestCrossPromotion();

 private:
  void SetCoins(float coins);

  float _coins = 0;
};

}  // namespace brenzo
