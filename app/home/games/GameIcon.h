#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brenzo {

// One of the maker's games.
struct PromotedGame {
  // The settings' "RecommendedGames", in order.
  static std::vector<PromotedGame> All();

  QString Icon() const { return "Games/" + id; }

  QString id;
  QString link;
};

// Opens an address once a grown-up has passed the parental gate.
void OpenBehindGate(const Owner* owner, const QString& link);

// A game's button: it leads, past the parental gate, to the game's page in the store.
class GameIcon : public Component {
 public:
  GameIcon(const Node& parent, const PromotedGame& game);

  void OpenGameLink() const;

 private:
  PromotedGame _game;
};

// Fills a holder with a button for each game of a list.
class GamesContent : public Component {
 public:
  GamesContent(const Node& holder, const std::vector<PromotedGame>& games);
};

}  // namespace brenzo
