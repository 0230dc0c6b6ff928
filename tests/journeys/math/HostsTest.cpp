// What hosts other than the bubble game may use: the companion, the developers' example and the intro screen.

#include <gmock/gmock.h>

#include "app/frame/developer/BrenzoExample.h"
#include "app/host-games/TumblefenManager.h"
#include "app/questions/intro/IntroScreens.h"
#include "app/questions/rewards/PlayFrequencyCounter.h"
#include "engine/scene/Layers.h"
#include "tests/journeys/math/MathJourney.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

// While the revive series is at its start panel, calls for another series, the shop or the math
// panel must change nothing. Once the series have been played and closed, the last call does open
// the math panel.
TEST_F(MathJourney, TheCompanionStartsEachSeriesButWaitsForTheLearningInterface) {
  server.SetConfig("CompulsoryFrequency", 0);
  SignInAt();
  LaunchToGame();
  TumblefenManager& companion = *TumblefenManager::Instance();
  companion.AskReviveQuestion();
  EXPECT_EQ(ui.Text("StartPanel/StartText"), "2 Questions = Revive");
  companion.AskHundredShopQuestions();
  companion.OpenShop();
  companion.BackToMathlab();
  EXPECT_TRUE(Rewards().IsReviveQuestions());
  EXPECT_FALSE(ui.IsShowing("ShopPanel") || ui.IsShowing("MathPanel"));

  companion.AskCompulsoryQuestion();
  ui.Tap("StartPanel/YesButton");
  AnswerQuestion(ui);
  ui.Tap("EndPanel/YesButton");
  // No start panel is tapped for this series: its questions come straight up, and two right
  // answers make the single payment "shop 1".
  companion.AskShopQuestion();
  for (const bool right : {true, true}) AnswerQuestion(ui, right);
  ui.Tap("EndPanel/YesButton");
  EXPECT_THAT(paid, ElementsAre("repulsory 1", "shop 1"));

  companion.BackToMathlab();
  ui.WaitFor("MathPanel");
}

// With a frequency of 3 the presses run refused, refused, admitted, and the fourth is refused
// again because the count has started anew.
TEST_F(MathJourney, ThePlayCounterAdmitsEveryThirdPress) {
  server.SetConfig("CompulsoryFrequency", 3);
  SignInAt();
  LaunchToGame();
  for (const bool admitted : {false, false, true, false})
    EXPECT_EQ(PlayFrequencyCounter::Instance().UserWantsToPlayAgain(), admitted);

  // The companion writes into whatever label it is handed, here the coins label of the example
  // host. After the first toggle it reads "0", and the next two switch between the captions.
  TumblefenManager& companion = *TumblefenManager::Instance();
  companion.TogglePlayButtonText = Create<BrenzoExample>(LayerNode(Layer::HostGame))->Root().Find<Label>("CoinsText");
  for (const char* label : {"0", "Stop Playing", "Start Playing"}) {
    companion.TogglePlaying();
    EXPECT_EQ(companion.TogglePlayButtonText.Text(), label);
  }
}

// Two requests are made one after the other, yet only one series is played and one payment,
// "revive 2", comes out.
TEST_F(MathJourney, TheExampleHostCountsTheCoinsOfItsSeries) {
  SignInAt();
  LaunchToGame();
  auto* example = Create<BrenzoExample>(LayerNode(Layer::HostGame));
  ui.Tap("AskCurrencyGoalButton");
  example->AskShopQuestion();
  ui.Tap("StartPanel/YesButton");
  for (const bool right : {true, true}) AnswerQuestion(ui, right);
  ui.Tap("EndPanel/YesButton");
  EXPECT_THAT(paid, ElementsAre("revive 2"));

  // A reward given directly counts like an earned one: 2 + 78 = 80 coins. At that sum the goal
  // button is locked, and resetting the coins frees it again.
  BrenzoRewardSystem::GiveReward("shop", 78);
  KeepShot(ui, "example-host");
  EXPECT_EQ(ui.Text("CoinsText"), "80");
  EXPECT_FALSE(ui.Find("AskCurrencyGoalButton").IsInteractable());
  ui.Tap("ResetCoinsButton");
  EXPECT_TRUE(ui.Find("AskCurrencyGoalButton").IsInteractable());
  ui.Tap("OpenShopButton");
  ui.WaitFor("ShopPanel");
}

TEST_F(MathJourney, TheIntroScreenBorrowsTheMascot) {
  LaunchToHome();
  auto* intro = Create<IntroScreenLandscape>(LayerNode(Layer::MenuPanels));
  intro->numberOfQuestions = 3;
  ui.Wait(6);
  EXPECT_TRUE(intro->Root().TryFind("Mascotsholder/Mascots").IsVisible());
  KeepShot(ui, "math-intro-mascot");
  // The completion runs as a routine, so the test gives it a second before looking for the mascot
  // under the other panel.
  intro->Start(intro->QuestionsComplete());
  ui.Wait(1);
  EXPECT_TRUE(ui.IsShowing("Question_Complete_Panel/Mascots"));
  KeepShot(ui, "math-intro-complete");
}

}  // namespace
}  // namespace brenzo
