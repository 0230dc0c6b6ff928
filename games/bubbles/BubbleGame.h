#pragma once

#include "engine/scene/Component.h"
#include "games/bubbles/LearningLayer.h"
#include "games/bubbles/rules/Round.h"

namespace brenzo::bubbles {

class Playfield;

// The bubble shooter: the way from its level map through a level and back, and the question series along that way.
// It holds still while the learning interface is on.
class BubbleGame : public Component, public Singleton<BubbleGame> {
 public:
  static constexpr int kExtraShots = 5;
  static constexpr int kExtraShotsPrice = 10;

  // The game's own coin packs. Their series pay nothing themselves: the game gives the coins once a series is complete.
  struct CoinPack {
    const char* rewardId;
    int questions;
    int coins;
  };
  static constexpr CoinPack kCoinPacks[] = {{"reward1", 4, 10}, {"reward2", 6, 20}, {"reward3", 8, 30}};

  BubbleGame(const Node& parent, std::unique_ptr<LearningLayer> learning);

  // The level being played; nothing on the map.
  const std::optional<Round>& CurrentRound() const { return _round; }

 private:
  void OnCreate() override;
  // Binds a button, which does nothing while the game holds still.
  void OnTap(const QString& button, std::function<void()> action);
  void SetPaused(bool paused);

  void ShowMap();
  void AskForLevel(int level);
  void StartLevel(int level);
  void ShowOutcome();
  void AskForShots();
  bool BuyShots();
  void ShowPacks();
  void ShowPackProgress();
  // Starts the series of one of the game's own coin packs.
  void EarnPack(int index);

  // The series that the game starts itself and pays through AwaitReward.
  static bool IsOwnSeries(const QString& rewardId);
  // Listens for the end of one series, in place of any earlier one, and pays its coins before going on.
  void AwaitReward(const QString& rewardId, std::function<void()> then);
  void Earn(float coins);
  void ShowCoins();

  std::unique_ptr<LearningLayer> _learning;
  const std::vector<Level> _levels = ReadLevels();
  int _level = 0;
  std::optional<Round> _round;
  Owner _series;

  Node _map = Find<Node>("LevelMap");
  Node _levelScreen = Find<Node>("LevelScreen");
  Node _wonDialog = Find<Node>("LevelWon");
  Node _outOfShotsDialog = Find<Node>("OutOfShots");
  Node _packsDialog = Find<Node>("CoinPacks");
  Playfield* _playfield = nullptr;
};

}  // namespace brenzo::bubbles
