#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// What the example asks of the learning layer, as a host game would.
struct HostGameCalls {
  Event<QString, float>& RewardEvent;
  std::function<void(const QString& rewardId, int questions, float coinsPerQuestion)> StartCompulsoryQuestions;
  std::function<void(const QString& rewardId, float goal, float current, float coinsPerQuestion)> StartReviveQuestions;
  std::function<void(const QString& rewardId, int questions, float rewardValue)> StartShopQuestions;
  std::function<void()> OpenShop;
  std::function<void()> ShowMathlabPanel;
  std::function<void()> ShowCrossPromotionTitle;
};

// A screen for developers that stands in for a host game: it starts each kind of question series and counts the coins
// that they pay. Like a game, it holds still while the learning interface is on.
class BrenzoExample : public Component {
 public:
  BrenzoExample(const Node& parent, HostGameCalls calls);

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

  HostGameCalls _calls;
  float _coins = 0;
};

}  // namespace brenzo
