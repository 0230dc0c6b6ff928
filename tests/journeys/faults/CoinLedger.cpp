/*
 * Works out what the purse should hold from the reward events and compares that with the saved
 * game. Open() sets the starting point, events move the expected sum, and Check() compares the two
 * and starts afresh.
 */
#include "tests/journeys/faults/CoinLedger.h"

#include <gtest/gtest.h>

#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "games/bubbles/BubbleGame.h"
#include "games/bubbles/SavedGame.h"
#include "tests/support/driver/Driver.h"

namespace brenzo {
namespace {

using namespace bubbles;

// A star is worth one coin, so winning one changes nothing here: 20 coins with 5 stars give 15,
// and so do 21 coins with 6. The count stops at the first level that isn't open.
int CoinsBesideStars() {
  int coins = SavedGame::Coins();
  for (int level = 0; SavedGame::IsOpen(level); ++level) coins -= SavedGame::Stars(level);
  return coins;
}

}  // namespace

CoinLedger::CoinLedger() {
  BrenzoRewardSystem::QuestionAnsweredEvent.Subscribe(this,
                                                      [this](const QString& id, bool right) { _unpaid[id] += right; });
  BrenzoRewardSystem::RewardEvent.Subscribe(this, [this](const QString& id, float coins) { OnReward(id, coins); });
}

void CoinLedger::Open() { _expected = CoinsBesideStars(); }

void CoinLedger::OnReward(const QString& id, float coins) {
  // Coin packs pay without any right answer, so they are sorted out before the check on answers.
  for (const BubbleGame::CoinPack& pack : BubbleGame::kCoinPacks) {
    if (id != pack.rewardId) continue;
    ++_payments;
    _expected += pack.coins;
    return;
  }
  if (coins == 0) return;
  ++_payments;
  EXPECT_GT(std::exchange(_unpaid[id], 0), 0) << id.toStdString() << " pays " << coins << " for no right answer";
  _expected += qRound(coins);
}

void CoinLedger::Check() {
  const int missing = _expected - CoinsBesideStars();
  // Shots account for a gap of exactly one price during a round. Two purchases between checks
  // would throw, so Check() has to be called after each move.
  const bool boughtShots = missing == BubbleGame::kExtraShotsPrice && BubbleGame::Instance()->CurrentRound();
  if (missing != 0 && !boughtShots) throw DriverError(QString("the purse is off by %1").arg(-missing));
  Open();
}

}  // namespace brenzo
