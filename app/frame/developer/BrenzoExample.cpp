/*
 * Buttons on a test panel start question series through BrenzoRewardSystem, and the rewards that
 * come back through its static RewardEvent add to a coin count. Each change of the count goes
 * through SetCoins, which keeps the label and the revive button in step with it. Apart from the
 * cross-promotion test, the button actions first ask MayAct, directly or through Rewards, and do
 * nothing while the learning interface is enabled.
 */
#include "app/frame/developer/BrenzoExample.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/home/promotion/BrenzoCrossPromotion.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "app/questions/shop/BrenzoShop.h"
#include "app/services/analytics/AnalyticsHandler.h"

namespace brenzo {
namespace {

// From this count on, the revive button is disabled: at 79 coins it can be pressed, at 80 it
// cannot.
constexpr float kCoinsThatNeedNoRevive = 80;
constexpr float kCoinsPerQuestion = 1;
constexpr float kReviveGoal = 2;
constexpr int kShopQuestions = 2;

bool MayAct() { return !LearningUI().IsEnabled(); }

// Null while no series may start, or there is nobody to ask.
BrenzoRewardSystem* Rewards() { return MayAct() ? BrenzoRewardSystem::Instance() : nullptr; }

}  // namespace

BrenzoExample::BrenzoExample(const Node& parent) : Component("app/frame/developer/BrenzoExample.qml", parent) {
  BrenzoRewardSystem::RewardEvent.Subscribe(this,
                                            [this](const QString& id, float amount) { CollectReward(id, amount); });
  Find<Button>("AskCompulsoryButton").OnClick(this, &BrenzoExample::AskCompulsoryQuestion);
  Find<Button>("AskCurrencyGoalButton").OnClick(this, &BrenzoExample::AskReviveQuestion);
  Find<Button>("AskShopButton").OnClick(this, &BrenzoExample::AskShopQuestion);
  Find<Button>("OpenShopButton").OnClick(this, &BrenzoExample::OpenShop);
  Find<Button>("MathlabButton").OnClick(this, &BrenzoExample::BackToMathlab);
  Find<Button>("CrossPromotionButton").OnClick(this, &BrenzoExample::TestCrossPromotion);
  Find<Button>("ResetCoinsButton").OnClick(this, &BrenzoExample::ResetCoins);
  // Fills the label and sets the revive button's state, which the initial value of _coins does not
  // do by itself.
  SetCoins(0);
}

// Adds the amount whichever series paid it. MayAct is not asked here, so a reward that arrives
// while the learning interface is on still counts.
void BrenzoExample::CollectReward(const QString& /*rewardId*/, float rewardAmount) { SetCoins(_coins + rewardAmount); }

void BrenzoExample::ResetCoins() {
  if (MayAct()) SetCoins(0);
}

void BrenzoExample::AskCompulsoryQuestion() {
  if (auto* rewards = Rewards()) rewards->StartCompulsoryQuestions("compulsory", 1, kCoinsPerQuestion);
}

void BrenzoExample::AskReviveQuestion() {
  if (auto* rewards = Rewards()) rewards->StartReviveQuestions("revive", kReviveGoal, 0, kCoinsPerQuestion);
}

void BrenzoExample::AskShopQuestion() {
  if (auto* rewards = Rewards()) rewards->StartShopQuestions("shop", kShopQuestions, kCoinsPerQuestion);
}

void BrenzoExample::OpenShop() {
  if (!MayAct()) return;
  // The press has no effect when the frame hands out no shop screen.
  if (auto* shop = Frame().MenuScreen<BrenzoShop>()) shop->OpenShop();
}

void BrenzoExample::BackToMathlab() {
  if (!MayAct()) return;
  Analytics().LogBrenzoEvent(EventName::GameMenuParentBtnClk);
  if (auto* mathlab = Frame().MenuScreen<BrenzoMathlab>()) mathlab->ShowMathlabPanel();
}

void BrenzoExample::TestCrossPromotion() {
  if (auto* promotion = Frame().MenuScreen<BrenzoCrossPromotion>()) promotion->TestCrossPromotion();
}

void BrenzoExample::SetCoins(float coins) {
  _coins = coins;
  Find<Label>("CoinsText").SetText(FormatFloat(coins));
  Find("AskCurrencyGoalButton").SetInteractable(coins < kCoinsThatNeedNoRevive);
}

}  // namespace brenzo
