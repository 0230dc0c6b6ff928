/*
 * Connects the host game's controls to the app's question series, shop, mathlab and cross
 * promotion. Most actions are ignored while the learning UI is enabled, so they cannot start
 * something on top of it. Each target is looked up at the time of the call, and if it does not
 * exist the call does nothing.
 */
#include "app/host-games/TumblefenManager.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/Scenes.h"
#include "app/home/promotion/BrenzoCrossPromotion.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "app/questions/rewards/PlayFrequencyCounter.h"
#include "app/questions/shop/BrenzoShop.h"
#include "engine/scene/Layers.h"

namespace brenzo {
namespace {

constexpr float kCoinValue = 1;
constexpr float kReviveGoal = 2;
constexpr int kShortShopSeries = 2;
constexpr int kLongShopSeries = 100;

// True only while the learning UI is disabled.
bool MayAct() { return !LearningUI().IsEnabled(); }

}  // namespace

TumblefenManager::TumblefenManager() : Component("app/host-games/TumblefenManager.qml", LayerNode(Layer::HostGame)) {}

void TumblefenManager::OnCreate() { Create<DontDestroy>(Root()); }

// Unlike the revive and shop questions, this one does not ask MayAct, so it reaches the reward
// system even while the learning UI is enabled.
void TumblefenManager::AskCompulsoryQuestion() {
  if (auto* rewards = BrenzoRewardSystem::Instance()) rewards->StartCompulsoryQuestions("repulsory", 1, kCoinValue);
}

void TumblefenManager::AskReviveQuestion() {
  if (!MayAct()) return;
  if (auto* rewards = BrenzoRewardSystem::Instance())
    rewards->StartReviveQuestions("revive", kReviveGoal, 0, kCoinValue);
}

void TumblefenManager::AskShopQuestion() { AskShopQuestions(kShortShopSeries); }
void TumblefenManager::AskHundredShopQuestions() { AskShopQuestions(kLongShopSeries); }

// Both shop requests end here and differ only in the length of the series, 2 or 100.
void TumblefenManager::AskShopQuestions(int count) {
  if (!MayAct()) return;
  if (auto* rewards = BrenzoRewardSystem::Instance()) rewards->StartShopQuestions("shop", count, kCoinValue);
}

void TumblefenManager::OpenShop() {
  if (!MayAct()) return;
  if (auto* shop = Frame().MenuScreen<BrenzoShop>()) shop->OpenShop();
}

void TumblefenManager::BackToMathlab() {
  if (!MayAct()) return;
  if (auto* mathlab = Frame().MenuScreen<BrenzoMathlab>()) mathlab->ShowMathlabPanel();
}

void TumblefenManager::TestCrossPromotion() {
  if (auto* promotion = Frame().MenuScreen<BrenzoCrossPromotion>()) promotion->TestCrossPromotion();
}

void TumblefenManager::TogglePlaying() {
  if (!MayAct()) return;
  // The frequency counter is consulted only when play is about to start, and its refusal leaves
  // the state and the button text as they were. Stopping skips the call, so it neither touches the
  // counter nor can be refused by it.
  if (!_isPlaying && !PlayFrequencyCounter::Instance().TrackQuestionFrequency()) return;
  _isPlaying = !_isPlaying;
  TogglePlayButtonText.SetText(_isPlaying ? "Stop Playing" : "Start Playing");
}

}  // namespace brenzo
