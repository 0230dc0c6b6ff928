/*
 * Plays the bubble game through its screens with taps and drags, while a fake learning layer
 * stands in for the question series. The game asks the layer for a series, the fake notes the call
 * as text, and the test decides what the series pays by raising the reward event. Coins are then
 * checked both in the saved game and on the labels. The game owns the fake, and the fixture keeps
 * only plain pointers to both, which hold until the stage is restarted.
 */
#include "app/frame/BrenzoUI.h"
#include "app/frame/Scenes.h"
#include "app/host-games/TumblefenManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "games/bubbles/BubbleGame.h"
#include "games/bubbles/SavedGame.h"
#include "tests/games/bubbles/Player.h"
#include "tests/games/bubbles/Shooting.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo::bubbles {
namespace {

using testing::ElementsAre;

// Notes what the game asks for, and opens the learning interface as a series does.
struct FakeLearningLayer : LearningLayer {
  Event<QString, float>& RewardEvent() override { return rewards; }
  void StartCompulsoryQuestions(const QString& id, int questions, float coins) override {
    // By default the reward comes at once, with no coins and no interface opened, so that most
    // tests reach a level with a single tap.
    if (skipsCompulsory) return rewards.Raise(id, 0);
    Open(QString("%1 %2 x %3").arg(id).arg(questions).arg(coins));
  }
  void StartReviveQuestions(const QString& id, float goal, float current, float coins) override {
    Open(QString("%1 %2 to %3 by %4").arg(id).arg(current).arg(goal).arg(coins));
  }
  void StartShopQuestions(const QString& id, int questions, float coins) override {
    Open(QString("%1 %2 for %3").arg(id).arg(questions).arg(coins));
  }
  int QuestionsAnswered(const QString& id) const override { return answered.value(id); }
  void OpenShop() override { Open("shop"); }
  void ShowParentsPanel() override { Open("parents"); }

  void Open(const QString& call) {
    calls.append(call);
    LearningUI().Toggle(true);
  }
  // The reward is raised while the interface is still open, and the closing follows. A series left
  // early is played by closing the interface without this call.
  void Finish(const QString& id, float coins) {
    rewards.Raise(id, coins);
    LearningUI().Toggle(false);
  }

  Event<QString, float> rewards;
  QStringList calls;
  QMap<QString, int> answered;
  bool skipsCompulsory = true;
};

class BubbleShooter : public SceneTest {
 protected:
  BubbleShooter() { Load(); }

  // The seed makes the bubbles the same in every run. The layer's address is taken before the
  // move, which leaves the unique_ptr empty. After RestartStage this must run again, as both
  // pointers then belong to the old stage.
  void Load() {
    Random::Seed(1);
    auto layer = std::make_unique<FakeLearningLayer>();
    learning = layer.get();
    game = Create<BubbleGame>(LayerNode(Layer::HostGame), std::move(layer));
    LearningUI().Toggle(false);
  }
  const Round& Playing() const { return game->CurrentRound().value(); }
  void Shoot(double angle) {
    ShootAt(ui, angle);
    ui.Wait(kLongestShot);
  }
  void WasteShots() {
    // Straight up, the bubbles pile down to the launcher long before the board's sides are cleared.
    while (Playing().GetState() == Round::State::Playing) Shoot(0);
    ui.WaitFor("OutOfShots");
  }

  // Waited out after a shot, since a drag made while a bubble is still flying shoots nothing.
  static constexpr double kLongestShot = 2.5;
  FakeLearningLayer* learning = nullptr;
  BubbleGame* game = nullptr;
};

TEST_F(BubbleShooter, ALevelStartsWhenItsOwnSeriesHasPaid) {
  learning->skipsCompulsory = false;
  ui.Tap("Level1");
  EXPECT_THAT(learning->calls, ElementsAre("compulsoryQuestions 2 x 2"));
  EXPECT_TRUE(ui.Obstacle("Level1"));

  // Left early, a coding series pays nothing; and the home screen's series is not the game's: its coin is kept, but
  // it starts no level.
  learning->Finish("shop", 1);
  EXPECT_TRUE(ui.IsShowing("LevelMap"));
  ui.Tap("Level1");
  learning->Finish("compulsoryQuestions", 4);
  // The second reward finds the level begun and no series awaited, so it pays nothing: 1 from the
  // shop and 4 from the first make 5.
  learning->Finish("compulsoryQuestions", 4);
  EXPECT_EQ(ui.Text("LevelName"), "Level 1");
  EXPECT_EQ(ui.Text("PurseCoins"), "5");
}

TEST_F(BubbleShooter, WhatAnySeriesButItsOwnPaysGoesIntoThePurse) {
  struct Payment {
    const char* id;
    int coins;
    bool kept;
  };
  const Payment payments[] = {
      // The home screen's, the coin shop's and the companion's.
      {"shop", 1, true},
      {"compulsory", 2, true},
      {"goldsmall", 30, true},
      {"repulsory", 1, true},
      {"revive", 2, true},
      // The game's own pay only through the series that it waits for, and it waits for none.
      {"compulsoryQuestions", 4, false},
      {"reviveQuestions", 10, false},
      {"reward1", 10, false},
  };
  int purse = 0;
  // The purse grows to 1, 3, 33, 34 and 36, then stays at 36 through the last three.
  for (const auto& [id, coins, kept] : payments) {
    learning->Finish(id, static_cast<float>(coins));
    if (kept) purse += coins;
    EXPECT_EQ(SavedGame::Coins(), purse) << id;
  }
  EXPECT_EQ(ui.Text("PurseCoins"), QString::number(purse));
}

TEST_F(BubbleShooter, AWinOpensTheNextLevelAndIsKept) {
  KeepShot(ui, "bubbles-map");
  EXPECT_FALSE(ui.Find("Level2").IsInteractable());
  ui.Tap("Level1");
  KeepShot(ui, "bubbles-level");
  while (Playing().GetState() == Round::State::Playing) Shoot(BestAngle(Playing()));
  ui.WaitFor("LevelWon");
  KeepShot(ui, "bubbles-won");
  const int stars = Playing().Stars();
  ui.Tap("NextLevelButton");
  EXPECT_EQ(ui.Text("LevelName"), "Level 2");

  // Builds the stage and the game anew, so that the open level and the coins can come only from
  // what was saved.
  RestartStage();
  Load();
  EXPECT_TRUE(ui.Find("Level2").IsInteractable());
  EXPECT_EQ(ui.Text("PurseCoins"), QString::number(stars));
  // The first level is 0 here. Its win has already paid for at least one star, so one star again
  // adds nothing.
  EXPECT_EQ(SavedGame::RecordWin(0, 1), 0) << "a star pays once";
  KeepShot(ui, "bubbles-map-later");
}

TEST_F(BubbleShooter, MoreShotsAreEarnedOrBought) {
  ui.Tap("Level1");
  WasteShots();
  KeepShot(ui, "bubbles-out-of-shots");
  ui.Tap("MoreShotsButton");
  learning->Finish("reviveQuestions", 4);
  EXPECT_TRUE(ui.IsShowing("OutOfShots")) << "given up before the goal";

  ui.Tap("MoreShotsButton");
  // The 4 coins of the first series were kept, which is why the second call starts from 4.
  // Together they make 22, and the shots cost 10, which leaves 12.
  learning->Finish("reviveQuestions", 18);
  EXPECT_EQ(ui.Text("ShotsLeft"), "5");
  EXPECT_EQ(SavedGame::Coins(), 12);

  WasteShots();
  // The purse now covers the price, so the 10 coins are taken at once and no third series is asked
  // for.
  ui.Tap("MoreShotsButton");
  EXPECT_EQ(ui.Text("ShotsLeft"), "5");
  EXPECT_EQ(SavedGame::Coins(), 2);
  EXPECT_THAT(learning->calls, ElementsAre("reviveQuestions 0 to 10 by 2", "reviveQuestions 4 to 10 by 2"));
}

TEST_F(BubbleShooter, TheMapLeadsToTheShopAndTheParents) {
  ui.Tap("PurseButton");
  ui.Tap("CoinShopButton");
  // Both payments arrive after a single visit to the shop: each is added as it comes, 30 + 300.
  learning->Finish("goldsmall", 30);
  learning->Finish("goldlarge", 300);
  EXPECT_EQ(ui.Text("PurseCoins"), "330");
  EXPECT_FALSE(ui.IsShowing("CoinPacks"));
  ui.Tap("GameParentsButton");
  EXPECT_THAT(learning->calls, ElementsAre("shop", "parents"));
}

TEST_F(BubbleShooter, TheGamesOwnPacksPayOnceTheirSeriesIsComplete) {
  ui.Tap("PurseButton");
  KeepShot(ui, "bubbles-coin-packs");
  ui.Tap("Pack2");
  EXPECT_THAT(learning->calls, ElementsAre("reward2 6 for 0"));

  // Left early: nothing is paid, and the pack shows how far the child got.
  learning->answered["reward2"] = 3;
  // Closes the interface with no reward raised. The pack then takes its progress from
  // QuestionsAnswered, 3 of 6.
  LearningUI().Toggle(false);
  EXPECT_EQ(ui.Text("Pack2/PackQuestions"), "3/6 questions");
  EXPECT_EQ(ui.Text("Pack1/PackQuestions"), "4 questions");
  EXPECT_EQ(SavedGame::Coins(), 0);

  ui.Tap("Pack2");
  learning->Finish("reward1", 0);
  EXPECT_EQ(SavedGame::Coins(), 0) << "another pack's series";
  learning->answered["reward2"] = 0;
  // The series itself carries 0 coins, as it was asked for: the game adds the pack's 20 on its
  // own, and a repeated reward adds none.
  learning->Finish("reward2", 0);
  learning->Finish("reward2", 0);
  EXPECT_EQ(SavedGame::Coins(), 20);
  // Inside a pack this label is not the purse, which holds 20 by now.
  EXPECT_EQ(ui.Text("Pack1/PurseCoins"), "10");
  EXPECT_EQ(ui.Text("Pack2/PackQuestions"), "6 questions");
  EXPECT_FALSE(TumblefenManager::Instance()->canGetExtraCoins);

  ui.Tap("Pack3");
  EXPECT_TRUE(ui.Obstacle("ClosePacksButton")) << "the game holds still behind the questions";
  EXPECT_THAT(learning->calls, ElementsAre("reward2 6 for 0", "reward2 6 for 0", "reward3 8 for 0"));
}

TEST_F(BubbleShooter, ShootsOneBubbleAtATimeAndRunsNoFrameAtRest) {
  ui.Tap("Level1");
  // A copy, since Playing() refers to the live round, which the swap and the shots change.
  const Round before = Playing();
  ui.Tap("SwapButton");
  EXPECT_EQ(std::pair(Playing().Loaded(), Playing().Next()), std::pair(before.Next(), before.Loaded()));
  ShootAt(ui, 60);
  ShootAt(ui, 60);
  EXPECT_EQ(Playing().ShotsLeft(), before.ShotsLeft() - 1);
  ui.Wait(kLongestShot);
  EXPECT_EQ(MainLoop().TimeToNextFrame(), std::nullopt);

  ShootAt(ui, -60);
  // Opened in mid-flight: a single step later the bubbles drawn must number as many as the
  // board's, with none left in the air.
  LearningUI().Toggle(true);
  ui.Step();
  EXPECT_GT(MainLoop().TimeToNextFrame().value_or(1), 2 * Loop::kFrameSeconds)
      << "only the shot's sound has yet to end";
  EXPECT_EQ(ui.Find("Playfield/Bubbles").ChildCount(), std::ssize(Playing().GetBoard().Bubbles()));
  EXPECT_TRUE(ui.Obstacle("AimArea"));
}

TEST_F(BubbleShooter, TheCompanionOutlivesTheGame) {
  // The flag serves as a mark: it must still be set after the frame scene has loaded and a second
  // manager has been created.
  TumblefenManager::Instance()->canGetExtraCoins = true;
  LoadFrameScene();
  Create<TumblefenManager>();
  ui.Step();
  EXPECT_FALSE(ui.IsShowing("BubbleGame"));
  EXPECT_TRUE(TumblefenManager::Instance()->canGetExtraCoins);
}

}  // namespace
}  // namespace brenzo::bubbles
