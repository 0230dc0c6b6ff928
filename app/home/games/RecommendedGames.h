#pragma once

#include "app/home/HomeReports.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The games list: the maker's other games, as the settings name them. The backend's own list is not shown.
class RecommendedGames : public Component {
 public:
  explicit RecommendedGames(const Node& list);

  // Lays the list out, the first time only. The icon of the game that is running goes into `currentGame` instead.
  void SetDefaultRecommendations(const Picture& currentGame);
  void BackButtonRecommendationEvent();

  Event<> ShowMoreClicked;

 private:
  ScrollArea _scroll = Find<ScrollArea>("Scroll");
  ListScrollReports _scrollReports{EventName::GameRecomScreen_user_scrolled,
                                   EventName::GameRecomScreen_user_reached_end,
                                   BrenzoScreenNames::RecommendationContentScreen};
  bool _laidOut = false;
};

// Reports the scrolling of a further games list, once in its life.
class GameRecommendationContent : public Component {
 public:
  explicit GameRecommendationContent(const ScrollArea& list);

 private:
  ListScrollReports _scrollReports{EventName::GameRecomScreen_user_scrolled,
                                   EventName::GameRecomScreen_user_reached_end};
};

}  // namespace brenzo
