/*
 * Moves the player between the map, a level and its dialogs, with question series in between. A
 * tap that needs questions registers a continuation through AwaitReward and then starts a series;
 * the reward event later pays the coins and runs the continuation. Coins from other series go
 * straight to the purse. The round lives here and the playfield is handed a pointer to it, so the
 * two have to change together.
 */
#include "games/bubbles/BubbleGame.h"

#include <algorithm>

#include "app/frame/BrenzoUI.h"
#include "app/host-games/TumblefenManager.h"
#include "games/bubbles/SavedGame.h"
#include "games/bubbles/screens/Playfield.h"
#include "games/bubbles/screens/Sounds.h"

namespace brenzo::bubbles {
namespace {

constexpr char kLevelSeries[] = "compulsoryQuestions";
constexpr char kReviveSeries[] = "reviveQuestions";
constexpr int kQuestionsBeforeLevel = 2;
constexpr float kCoinsPerQuestion = 2;

TumblefenManager& Companion() {
  return TumblefenManager::Instance() ? *TumblefenManager::Instance() : *Create<TumblefenManager>();
}

}  // namespace

BubbleGame::BubbleGame(const Node& parent, std::unique_ptr<LearningLayer> learning)
    : Component("games/bubbles/BubbleGame.qml", parent), _learning(std::move(learning)) {}

void BubbleGame::OnCreate() {
  // Makes sure that a companion exists before a series needs its flags.
  Companion();
  _playfield = Create<Playfield>(Find<Node>("Playfield"));
  _playfield->RoundEnded.Subscribe(this, [this] { ShowOutcome(); });
  _outOfShotsDialog.Set("price", kExtraShotsPrice);
  _outOfShotsDialog.Set("extraShots", kExtraShots);

  _map.On("levelChosen", this, [this](const QVariantList& level) { AskForLevel(level[0].toInt()); });
  QVariantList packs;
  for (const CoinPack& pack : kCoinPacks)
    packs.append(QVariantMap{{"questions", pack.questions}, {"coins", pack.coins}});
  _packsDialog.Set("packs", packs);
  _packsDialog.On("packChosen", this, [this](const QVariantList& pack) { EarnPack(pack[0].toInt()); });

  OnTap("LevelMap/PurseButton", [this] { ShowPacks(); });
  OnTap("CoinPacks/ClosePacksButton", [this] { _packsDialog.Hide(); });
  OnTap("CoinPacks/CoinShopButton", [this] {
    _packsDialog.Hide();
    _learning->OpenShop();
  });
  OnTap("LevelMap/GameParentsButton", [this] { _learning->ShowParentsPanel(); });
  OnTap("LevelScreen/LeaveLevelButton", [this] { ShowMap(); });
  OnTap("LevelWon/ToMapButton", [this] { ShowMap(); });
  OnTap("LevelWon/NextLevelButton", [this] { AskForLevel(_level + 1); });
  OnTap("OutOfShots/ToMapButton", [this] { ShowMap(); });
  OnTap("OutOfShots/ReplayLevelButton", [this] { AskForLevel(_level); });
  OnTap("OutOfShots/MoreShotsButton", [this] { AskForShots(); });

  // The coin shop, the home screen and the companion start series of their own, any number of them in one visit:
  // whatever they pay goes into the purse.
  _learning->RewardEvent().Subscribe(this, [this](const QString& rewardId, float coins) {
    // The game's own series are paid in AwaitReward; counting them here as well would pay them
    // twice.
    if (!IsOwnSeries(rewardId)) Earn(coins);
  });
  LearningUI().UIToggleEvent.Subscribe(this, [this](bool enabled) { SetPaused(enabled); });
  ShowMap();
  // Applies the present state at once instead of waiting for the next toggle.
  SetPaused(LearningUI().IsEnabled());
}

void BubbleGame::OnTap(const QString& button, std::function<void()> action) {
  Find<Button>(button).OnClick(this, [action = std::move(action)] {
    // Asked at the moment of the tap, not when the button is bound. An ignored tap makes no sound
    // either.
    if (LearningUI().IsEnabled()) return;
    Play(Sound::Click);
    action();
  });
}

// Going on refreshes the pack progress, because questions may have been answered during the pause.
void BubbleGame::SetPaused(bool paused) {
  // The game is not drawn before its first turn; from then on it stays behind the questions.
  if (!paused) Root().Show();
  Root().Set("paused", paused);
  if (paused)
    _playfield->FinishShot();
  else
    ShowPackProgress();
}

void BubbleGame::ShowMap() {
  // Ends the wait for a series, so that a late reward cannot start a level or add shots once the
  // player is back on the map.
  _series.EndAll();
  // The playfield was given a pointer into _round, so it gets null before the round is destroyed.
  _playfield->Show(nullptr);
  _round.reset();
  QVariantList levels;
  for (int level = 0; level < std::ssize(_levels); ++level) {
    levels.append(QVariantMap{{"stars", SavedGame::Stars(level)}, {"open", SavedGame::IsOpen(level)}});
  }
  _map.Set("levels", levels);
  ShowCoins();
  _map.Show();
  for (const Node& other : {_levelScreen, _wonDialog, _outOfShotsDialog, _packsDialog}) other.Hide();
}

void BubbleGame::AskForLevel(int level) {
  if (LearningUI().IsEnabled()) return;
  // Asking for the level after the last one leads back to the map, without questions.
  if (level >= std::ssize(_levels)) return ShowMap();
  // The listener must be in place before the series starts: with no reward system, the app's
  // learning layer raises the reward inside the call below.
  AwaitReward(kLevelSeries, [this, level] { StartLevel(level); });
  _learning->StartCompulsoryQuestions(kLevelSeries, kQuestionsBeforeLevel, kCoinsPerQuestion);
}

void BubbleGame::StartLevel(int level) {
  _level = level;
  // emplace replaces any earlier round, so a replay begins with the level's own board and shots.
  // The playfield receives the new round in the same step.
  _playfield->Show(&_round.emplace(_levels[level]));
  _levelScreen.Set("number", level + 1);
  _levelScreen.Set("scenery", _levels[level].scenery);
  _levelScreen.Show();
  for (const Node& other : {_map, _wonDialog, _outOfShotsDialog, _packsDialog}) other.Hide();
}

void BubbleGame::ShowOutcome() {
  // Runs once a round has ended, so what is not OutOfShots is a win.
  if (_round->GetState() == Round::State::OutOfShots) return _outOfShotsDialog.Show();
  _wonDialog.Set("stars", _round->Stars());
  // Pays as well as reports: with a best of 1 star, a win with 3 shows and pays 2 coins. ShowCoins
  // therefore has to follow.
  _wonDialog.Set("coinsWon", SavedGame::RecordWin(_level, _round->Stars()));
  _wonDialog.Set("last", _level + 1 == std::ssize(_levels));
  _wonDialog.Show();
  ShowCoins();
  Play(Sound::Win);
}

// Buys at once when the purse covers the price. Otherwise a series starts, and its coins are in
// the purse before BuyShots tries again: with 4 coins, three answers at 2 each close the gap to
// 10.
void BubbleGame::AskForShots() {
  if (BuyShots()) return;
  Companion().canGetExtraMoves = true;
  AwaitReward(kReviveSeries, [this] {
    // Reads and clears the flag in one step, so one permission yields at most one purchase.
    // BuyShots still refuses if the coins fall short.
    if (std::exchange(Companion().canGetExtraMoves, false)) BuyShots();
  });
  _learning->StartReviveQuestions(kReviveSeries, kExtraShotsPrice, static_cast<float>(SavedGame::Coins()),
                                  kCoinsPerQuestion);
}

bool BubbleGame::BuyShots() {
  // Paying comes first; on false the round and the dialog stay as they are.
  if (!SavedGame::Spend(kExtraShotsPrice)) return false;
  _round->AddShots(kExtraShots);
  _playfield->Show(&*_round);
  _outOfShotsDialog.Hide();
  ShowCoins();
  return true;
}

void BubbleGame::ShowPacks() {
  ShowPackProgress();
  _packsDialog.Show();
}

void BubbleGame::ShowPackProgress() {
  QVariantList answered;
  // Follows the order of kCoinPacks, so that an index means the same pack here, in "packs" and in
  // EarnPack.
  for (const CoinPack& pack : kCoinPacks) answered.append(_learning->QuestionsAnswered(pack.rewardId));
  _packsDialog.Set("answered", answered);
}

void BubbleGame::EarnPack(int index) {
  // The index arrives from the QML side, so its range is checked before it is used on the array.
  if (LearningUI().IsEnabled() || index < 0 || index >= std::ssize(kCoinPacks)) return;
  const CoinPack& pack = kCoinPacks[index];
  Companion().canGetExtraCoins = true;
  AwaitReward(pack.rewardId, [this, coins = pack.coins] {
    if (!std::exchange(Companion().canGetExtraCoins, false)) return;
    SavedGame::AddCoins(coins);
    ShowCoins();
    ShowPackProgress();
  });
  _learning->StartShopQuestions(pack.rewardId, pack.questions, 0);
}

bool BubbleGame::IsOwnSeries(const QString& rewardId) {
  return rewardId == kLevelSeries || rewardId == kReviveSeries ||
         std::ranges::any_of(kCoinPacks, [&](const CoinPack& pack) { return rewardId == pack.rewardId; });
}

// The coins are paid before `then` runs; the purchase after a revive series relies on that.
void BubbleGame::AwaitReward(const QString& rewardId, std::function<void()> then) {
  _series.EndAll();
  _learning->RewardEvent().Subscribe(&_series,
                                     [this, rewardId, then = std::move(then)](const QString& id, float coins) {
                                       // Rewards of other series pass by and the wait goes on.
                                       if (id != rewardId) return;
                                       _series.EndAll();
                                       Earn(coins);
                                       then();
                                     });
}

void BubbleGame::Earn(float coins) {
  // The purse holds whole coins: 2.4 becomes 2 and 2.5 becomes 3.
  SavedGame::AddCoins(qRound(coins));
  ShowCoins();
}

void BubbleGame::ShowCoins() { Root().Set("coins", SavedGame::Coins()); }

}  // namespace brenzo::bubbles
