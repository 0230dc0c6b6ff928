#include "games/bubbles/LearningLayer.h"

#include "app/host-games/TumblefenManager.h"

namespace brenzo::bubbles {
namespace {

class BrenzoLearningLayer : public LearningLayer {
 public:
  // WIRE questions: return BrenzoRewardSystem's RewardEvent, and drop _rewardEvent.
  Event<QString, float>& RewardEvent() override { return _rewardEvent; }

  void StartCompulsoryQuestions(const QString& rewardId, [[maybe_unused]] int questions,
                                [[maybe_unused]] float coinsPerQuestion) override {
    // WIRE questions: if (auto* rewards = BrenzoRewardSystem::Instance()) return
    // rewards->StartCompulsoryQuestions(...);
    //  With nobody to ask, the child may play.
    RewardEvent().Raise(rewardId, 0);
  }

  void StartReviveQuestions(const QString&, float, float, float) override {
    // WIRE questions: if (auto* rewards = BrenzoRewardSystem::Instance()) rewards->StartReviveQuestions(...);
  }

  void OpenShop() override {
    if (auto* companion = TumblefenManager::Instance()) companion->OpenShop();
  }

  void ShowParentsPanel() override {
    // WIRE parents: ShowMathlabScript's DisplayMathlabScreenPanel().
  }

 private:
  Event<QString, float> _rewardEvent;
};

}  // namespace

std::unique_ptr<LearningLayer> AppLearningLayer() { return std::make_unique<BrenzoLearningLayer>(); }

}  // namespace brenzo::bubbles
