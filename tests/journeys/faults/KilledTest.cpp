/*
 * Kills the app after a random number of frames, again and again, and checks that the storage left
 * behind agrees with what the app had announced by then. LiveBriefly() runs one life and puts back
 * the files as they were at the moment of the kill. The tests keep their own count across lives,
 * through events or the backend's list of requests, and compare it once the app is down. The same
 * seed gives the same lengths of life.
 */
#include <filesystem>
#include <random>

#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "games/bubbles/SavedGame.h"
#include "tests/journeys/faults/FaultJourney.h"
#include "tests/support/journey/AccountSteps.h"
#include "tests/support/journey/CodingSteps.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/MathSteps.h"

namespace brenzo {
namespace {

constexpr int kDefaultKills = 5;
constexpr char kPack[] = "goldsmall";
constexpr int kCoinsForAnAnswer = 6;
// For so many frames before its end the app hears nothing from the backend, which still does what it was asked.
constexpr int kDeafFrames = 20;

struct Killed {};

class FaultJourneyKilled : public FaultJourney {
 protected:
  // Launches the app and kills it within so many frames. Nothing that it writes on its way out is kept.
  void LiveBriefly(int mostFrames, bool goesDeaf, const std::function<void()>& life) {
    // With 50 frames the backend goes quiet in the 31st and the app ends in the 50th. A life
    // shorter than kDeafFrames never goes deaf.
    int frames = std::uniform_int_distribution(1, mostFrames)(dice);
    Launch();
    ui.afterFrame = [&] {
      if (goesDeaf && frames == kDeafFrames) server.Delay("/apis/*");
      if (--frames == 0) throw Killed();
    };
    try {
      life();
    } catch (const Killed&) {
    }
    ui.afterFrame = {};

    // The files are copied before Wipe() quits the app, since quitting may write more. Both copies
    // go into an empty folder; a file already there would make the copy fail.
    const QTemporaryDir remains;
    const auto copy = [](const QTemporaryDir& from, const QTemporaryDir& to) {
      std::filesystem::copy(from.path().toStdString(), to.path().toStdString(),
                            std::filesystem::copy_options::recursive);
    };
    copy(dataDir, remains);
    Wipe();
    copy(remains, dataDir);
    Heal();
  }

  // Works through the smallest coin pack again and again.
  void KillInTheShop(const char* subject, int mostFrames, const std::function<void()>& earnOne,
                     const QString& collect) {
    // These two outlive the app, so they say what its storage should hold after each kill.
    int unpaid = 0;
    int purse = 0;
    BrenzoRewardSystem::QuestionAnsweredEvent.Subscribe(&listener,
                                                        [&](const QString&, bool right) { unpaid += right; });
    BrenzoRewardSystem::RewardEvent.Subscribe(&listener, [&](const QString&, float coins) {
      // Three right answers must pay 18 coins in one reward, even if a kill fell between them.
      EXPECT_EQ(coins, kCoinsForAnAnswer * unpaid);
      purse += qRound(coins);
      unpaid = 0;
    });
    SignIn({.children = {{.subject = subject}}});

    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
      // With five kills, numbered from 0, the tokens expire before 1 and 4, and lives 1 and 3 go
      // deaf, so life 1 has both at once.
      if (kill % 3 == 1) server.ExpireAccessTokens();
      LiveBriefly(mostFrames, kill % 2 == 1, [&] {
        ReachHome(ui);
        EnterGame();
        ui.Tap("LevelMap/PurseButton");
        ui.Tap("CoinPacks/CoinShopButton");
        // Only the kill ends this loop.
        while (true) {
          ui.Tap("ShopPanel/small");
          do earnOne();
          while (!ui.Until([&] { return ui.IsShowing(collect); }, 1));
          ui.Tap(collect);
        }
      });
      EditStorage([&] {
        EXPECT_EQ(BrenzoRewardSystem::GetQuestionsAnswered(kPack), unpaid) << "after kill " << kill;
        EXPECT_EQ(bubbles::SavedGame::Coins(), purse) << "after kill " << kill;
      });
    }
    // The handlers refer to local variables, so they must be gone before this method returns.
    listener.EndAll();
    // Without this, a run in which each life ended too early would compare zero with zero and
    // pass.
    EXPECT_GT(unpaid + purse, 0) << "no life was long enough to earn anything";
    Launch();
    ReachHome(ui);
    EXPECT_EQ(ui.Text("TopPanel/PlayerName"), "Mia");
  }

  const int kills = Option("BRENZO_KILLS", kDefaultKills);
  std::mt19937 dice{static_cast<unsigned>(Option("BRENZO_SEED", 1))};
};

TEST_F(FaultJourneyKilled, AmongSumsItKeepsTheAccountAndTheShopProgress) {
  KillInTheShop(
      "math", 900, [this] { AnswerQuestion(ui); }, "EndPanel/YesButton");
}

TEST_F(FaultJourneyKilled, AmongPuzzlesItKeepsTheAccountAndTheShopProgress) {
  KillInTheShop(
      "prog", 2000, [this] { SolvePuzzle(ui); }, "ProgEndPanel/YesButton");
}

TEST_F(FaultJourneyKilled, JustAfterRegistrationItKeepsTheAccountAndMakesOneChild) {
  constexpr int kMostFrames = 300;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    SCOPED_TRACE(kill);
    Wipe();
    server.ClearRequests();
    LiveBriefly(kMostFrames, false, [&] {
      // The countdown rests during registration, so that the kill falls while the first player is
      // being made or named.
      const auto countDown = std::exchange(ui.afterFrame, {});
      ChooseInOnboarding(ui, 1, "math");
      RegisterInOnboarding(ui, QString("parent%1@example.com").arg(kill));
      ui.afterFrame = countDown;
      EnterFirstPlayer(ui, "Leo");
      ReachHome(ui);
    });
    // If the name had reached the backend before the kill, the next launch must lead straight
    // home; otherwise the app has to ask for it again.
    const bool isNamed = RequestCount("PUT /player") > 0;
    Launch();
    if (!isNamed) EnterFirstPlayer(ui, "Leo");
    ReachHome(ui);
    EXPECT_EQ(ui.Text("TopPanel/PlayerName"), "Leo");
    EXPECT_EQ(RequestCount("POST /player"), 1);
  }
}

}  // namespace
}  // namespace brenzo
