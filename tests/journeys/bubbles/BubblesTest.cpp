/*
 * Plays the bubble game inside the whole app, from the home screen to the level map and back, and
 * checks what passes between the game and the learning side. Shots, coins and won levels are read
 * from the screens, while questions are answered through the shared steps. Each test signs in a
 * child before its first launch, and seeds the random numbers before it opens a level.
 */
#include "app/host-games/TumblefenManager.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "games/bubbles/BubbleGame.h"
#include "tests/games/bubbles/Player.h"
#include "tests/games/bubbles/Shooting.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/MathSteps.h"

namespace brenzo::bubbles {
namespace {

class BubblesJourney : public Journey {
 protected:
  // Needs a child signed in beforehand. A second call in the same test serves as a restart.
  void LaunchToMap() {
    Launch();
    ReachHome(ui);
    ui.Tap("HomePanel/PlayButton");
    ui.WaitUntilTappable("LevelMap/Level1");
  }
};

TEST_F(BubblesJourney, AChildWinsALevelAndFindsItWonAfterARestart) {
  SignIn({.children = {{}}});
  LaunchToMap();
  KeepShot(ui, "bubbles-journey-map");

  // The first level comes without questions.
  Random::Seed(1);
  ui.Tap("Level1");
  // Either ending stops the loop, so a lost level fails at the checks below instead of running on.
  while (!ui.IsShowing("LevelWon") && !ui.IsShowing("OutOfShots")) {
    // The best angle is worked out anew for each shot, as the last one may have changed the round.
    // The wait gives the shot time to finish.
    ShootAt(ui, BestAngle(*BubbleGame::Instance()->CurrentRound()));
    ui.Wait(2.5);
  }
  const QString coins = ui.Text("LevelScreen/PurseCoins");
  EXPECT_GT(coins.toInt(), 0);
  EXPECT_TRUE(sounds.contains("bubble_win"));
  ui.Tap("LevelWon/ToMapButton");

  // The hidden home screen may keep a timer, but nothing asks for frame after frame.
  int busyFrames = 0;
  // The condition never holds, so this runs for its full 30 seconds and counts the looks at which
  // the next frame is due within one frame's time. No frame due counts as idle.
  ui.Until(
      [&] {
        busyFrames += MainLoop().TimeToNextFrame().value_or(1) <= Loop::kFrameSeconds;
        return false;
      },
      30);
  EXPECT_LT(busyFrames, 10);

  LaunchToMap();
  EXPECT_EQ(ui.Text("LevelMap/PurseCoins"), coins);
  EXPECT_TRUE(ui.Find("Level2").IsInteractable());
}

TEST_F(BubblesJourney, TheHomeScreenHidesTheMapThatItCoversAndPlayFindsItAgain) {
  SignIn({.children = {{}}});
  LaunchToMap();
  // Opened and closed before leaving, so that the check for coin packs below would notice them
  // coming back with the map.
  ui.Tap("PurseButton");
  ui.Tap("ClosePacksButton");
  ui.Tap("LevelMap/GameParentsButton");
  ui.WaitUntilTappable("HomePanel/PlayButton");
  EXPECT_FALSE(ui.IsShowing("LevelMap"));
  EXPECT_FALSE(ui.IsShowing("HostGame"));

  ui.Tap("HomePanel/PlayButton");
  ui.WaitUntilTappable("LevelMap/Level1");
  EXPECT_FALSE(ui.IsShowing("HomePanel"));
  EXPECT_FALSE(ui.IsShowing("CoinPacks"));
  ui.Tap("PurseButton");
  EXPECT_TRUE(ui.IsShowing("CoinPacks"));
}

TEST_F(BubblesJourney, QuestionsEarnMoreShots) {
  SignIn({.children = {{}}});
  LaunchToMap();
  Random::Seed(1);
  ui.Tap("Level1");
  // Only running out of shots ends this loop, so shooting at angle 0 each time must not win the
  // level.
  while (!ui.IsShowing("OutOfShots")) {
    ShootAt(ui, 0);
    ui.Wait(2.5);
  }
  ui.Tap("MoreShotsButton");
  // The shop's question is asked for while the questions for more shots are pending, and must not
  // take their place.
  TumblefenManager::Instance()->AskShopQuestion();
  EXPECT_TRUE(BrenzoRewardSystem::Instance()->IsReviveQuestions()) << "the companion waits for the learning interface";

  ui.Tap("StartPanel/YesButton");
  for (int question = 0; question < 5; ++question) AnswerQuestion(ui);
  ui.Tap("EndPanel/YesButton");
  ui.WaitUntilTappable("AimArea");
  // Five answers have paid for five shots and, as the purse shows, for no coins.
  EXPECT_EQ(ui.Text("ShotsLeft"), "5");
  EXPECT_EQ(ui.Text("LevelScreen/PurseCoins"), "0");
}

TEST_F(BubblesJourney, QuestionsEarnTheGamesOwnCoinPack) {
  SignIn({.children = {{}}});
  LaunchToMap();
  ui.Tap("PurseButton");
  ui.Tap("Pack1");
  // Four answers are the pack's whole price. Afterwards its label asks for four again, so the pack
  // can be earned once more.
  for (int question = 0; question < 4; ++question) AnswerQuestion(ui);
  KeepShot(ui, "bubbles-journey-pack-paid");
  ui.Tap("EndPanel/YesButton");
  ui.WaitUntilTappable("ClosePacksButton");
  EXPECT_EQ(ui.Text("LevelMap/PurseCoins"), "10");
  EXPECT_EQ(ui.Text("Pack1/PackQuestions"), "4 questions");
}

TEST_F(BubblesJourney, TheCoinsThatTheLearningButtonPromisesAreInThePurse) {
  SignIn({.children = {{}}});
  Launch();
  ReachHome(ui);
  ui.Tap("HomePanel/LearningButton", 20);
  AnswerQuestion(ui);
  EXPECT_EQ(ui.Text("EndPanel/TitlePanel/Text"), "+ Coins");
  EXPECT_EQ(ui.Text("EndPanel/TextBubble/Text"), "Well done!");
  ui.Tap("EndPanel/YesButton");
  ui.WaitUntilTappable("HomePanel/PlayButton", 20);
  ui.Tap("HomePanel/PlayButton");
  ui.WaitUntilTappable("LevelMap/Level1");
  // The end panel names no number; the one answer given must have put one coin into the game's
  // purse.
  EXPECT_EQ(ui.Text("LevelMap/PurseCoins"), "1");
  KeepShot(ui, "bubbles-journey-coin-from-learning");
}

}  // namespace
}  // namespace brenzo::bubbles
