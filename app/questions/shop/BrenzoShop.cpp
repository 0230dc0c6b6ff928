/*
 * Drives the shop screen, where each coin pack starts a question series of its own. A pack's
 * button leads through StartPack to the reward system, whose answer and reward events come back to
 * UpdateShop. That redraws the packs from the saved progress, so the shop holds no counts itself.
 * Without a reward system the shop doesn't open and no pack starts.
 */
#include "app/questions/shop/BrenzoShop.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "app/questions/shop/BrenzoProgressBar.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/localisation/LocalisationHandler.h"

namespace brenzo {

BrenzoShop::BrenzoShop(const Node& parent) : Component("app/questions/shop/BrenzoShop.qml", parent) {
  for (const Pack& pack : {kSmall, kMedium, kLarge}) {
    const auto button = _itemPanel.Find<Button>(pack.name);
    button.Set("coins", pack.coins);
    // The pack is captured by value, because the list that the loop variable refers to is gone by
    // the time of a click.
    button.OnClick(this, [this, pack] { StartPack(pack); });
  }
  Find<Button>("CloseShopButton").OnClick(this, &BrenzoShop::CloseShop);
  Find<Button>("MathlabButton").OnClick(this, &BrenzoShop::GoToMathlab);
  // The events are static, so these subscriptions hold whichever subject's reward system raises
  // them.
  BrenzoRewardSystem::QuestionAnsweredEvent.Subscribe(this, [this](const QString&, bool) { UpdateShop(); });
  BrenzoRewardSystem::RewardEvent.Subscribe(this, [this](const QString&, float) { UpdateShop(); });
}

void BrenzoShop::OpenShop() {
  auto* rewards = BrenzoRewardSystem::Instance();
  if (RefusesPreschool() || !rewards) return;
  rewards->questionCategory = SelectedQuestionCategory::Shop;
  ShowAvatarWithIndex(Account().CurrentPlayerAvatarIndex(), Find<Picture>("Avatar/Image"));
  _shopPanel.Show();
  LearningUI().Toggle(true);
  UpdateShop();
  Analytics().LogBrenzoEvent(EventName::ShopScreen_reached);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::ShopGameScreen);
}

void BrenzoShop::CloseShop() {
  _shopPanel.Hide();
  LearningUI().Toggle(false);
  Audio().Play("buttonclick");
  ExitShopEvent.Raise();
  Analytics().LogBrenzoEvent(EventName::ShopScreenCancel_Clk);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::In_GameScreen);
}

void BrenzoShop::StartPack(const Pack& pack) {
  auto* rewards = BrenzoRewardSystem::Instance();
  if (RefusesPreschool() || !rewards) return;
  Analytics().LogBrenzoEvent(pack.event);
  // The coins are split over the template's count, so changing maxQuestions changes what an answer
  // is worth: 120 coins are 3 each over 40 questions, but 2 over 60.
  rewards->StartShopQuestions(pack.rewardId, _itemPanel.Find<BrenzoProgressBar>(pack.name).MaxQuestions(),
                              static_cast<float>(pack.coins));
  Audio().Play("buttonclick");
}

void BrenzoShop::GoToMathlab() {
  Audio().Play("buttonclick");
  auto* mathlab = Frame().MenuScreen<BrenzoMathlab>();
  // The shop is hidden only once there is a math lab to show, so otherwise it stays open.
  if (!mathlab) return;
  MakeWayForMathlab();
  mathlab->ShowMathlabPanel();
}

void BrenzoShop::UpdateShop() const {
  for (const Pack& pack : {kSmall, kMedium, kLarge}) {
    const auto bar = _itemPanel.Find<BrenzoProgressBar>(pack.name);
    const int answered = BrenzoRewardSystem::GetQuestionsAnswered(pack.rewardId);
    QString count = QString::number(bar.MaxQuestions());
    // With 4 of 10 answered the label starts with "4/10" and the bar stands at 0.4; with none
    // answered it starts with "10" and the bar is empty.
    if (answered == 0) {
      bar.HideProgressBar();
    } else {
      bar.SetProgressBar(answered);
      count.prepend(QString::number(answered) + "/");
    }
    bar.Find<Label>("QuestionCountText").SetText(count + " " + Localise("Learning_Ingame_KEY_MULTIQUESTION"));
  }
  Find<Label>("ExtraCoinText").SetText(Localise("Generic_Generic_ExtraCoins"));
}

bool BrenzoShop::RefusesPreschool() {
  if (!Account().IsPreschoolSelected()) return false;
  PopUp().ShowPopUp(this, kNoticeHeaderKey, "Please switch current subject to Maths", {kOkKey});
  return true;
}

}  // namespace brenzo
