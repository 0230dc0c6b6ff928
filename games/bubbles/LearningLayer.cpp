/*
 * Passes the game's requests on to the app's reward system, companion and parents' panel. The
 * reward system and the companion are looked up at each call, so either may be absent, and the
 * calls differ in what they do then.
 */
#include "games/bubbles/LearningLayer.h"

#include "app/host-games/TumblefenManager.h"
#include "app/parents/ShowMathlabScript.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"

namespace brenzo::bubbles {
namespace {

class BrenzoLearningLayer : public LearningLayer {
 public:
  // A static event, so the game can subscribe even while there is no reward system.
  Event<QString, float>& RewardEvent() override { return BrenzoRewardSystem::RewardEvent; }

  void StartCompulsoryQuestions(const QString& rewardId, int questions, float coinsPerQuestion) override {
    if (auto* rewards = BrenzoRewardSystem::Instance())
      return rewards->StartCompulsoryQuestions(rewardId, questions, coinsPerQuestion);
    // With nobody to ask, the child may play.
    RewardEvent().Raise(rewardId, 0);
  }

  // Without a reward system nothing starts and no reward is raised, so extra shots are not given
  // away as a level is.
  void StartReviveQuestions(const QString& rewardId, float goal, float current, float coinsPerQuestion) override {
    if (auto* rewards = BrenzoRewardSystem::Instance())
      rewards->StartReviveQuestions(rewardId, goal, current, coinsPerQuestion);
  }

  void StartShopQuestions(const QString& rewardId, int questions, float coins) override {
    if (auto* rewards = BrenzoRewardSystem::Instance()) rewards->StartShopQuestions(rewardId, questions, coins);
  }

  // Needs no instance, unlike the calls that start a series.
  int QuestionsAnswered(const QString& rewardId) const override {
    return BrenzoRewardSystem::GetQuestionsAnswered(rewardId);
  }

  void OpenShop() override {
    if (auto* companion = TumblefenManager::Instance()) companion->OpenShop();
  }

  void ShowParentsPanel() override { ShowMathlabScript::DisplayMathlabScreenPanel(); }
};

}  // namespace

std::unique_ptr<LearningLayer> AppLearningLayer() { return std::make_unique<BrenzoLearningLayer>(); }

}  // namespace brenzo::bubbles
