/*
 * Fills the games list from the settings and reports how the user scrolls and leaves it. The tiles
 * and the button for more games are made once and then kept, while the scroll reports are reset
 * each time the user goes back.
 */
#include "app/home/games/RecommendedGames.h"

#include "app/home/HomeInput.h"
#include "app/home/games/GameIcon.h"
#include "app/home/landing/HomeGameScreen.h"

namespace brenzo {
namespace {

constexpr int kMostGames = 8;

}  // namespace

RecommendedGames::RecommendedGames(const Node& list) : Component(list) {
  OnUserScroll(_scroll, this, [this](QPointF position) { _scrollReports.OnScrolled(position.y()); });
  Find<Button>("BackButton").OnClick(this, [this] {
    BackButtonRecommendationEvent();
    if (auto* landing = HomeGameScreen::Instance()) landing->CloseContent();
  });
}

void RecommendedGames::SetDefaultRecommendations(const Picture& currentGame) {
  if (std::exchange(_laidOut, true)) return;
  const Node gamesPanel = Find("Tiles");
  for (const PromotedGame& game : PromotedGame::All()) {
    // The running game never takes up a tile, and its icon is set even when the panel is already
    // full. With ten games, this one among them, nine remain and the last is left out.
    if (game.id == AppSession::GameName()) {
      currentGame.SetSource(game.Icon());
    } else if (gamesPanel.ChildCount() < kMostGames) {
      Create<GameIcon>(gamesPanel, game);
    }
  }
  Node::Load<Button>("app/home/games/ShowMoreButton.qml", Find("Footer")).OnClick(this, [this] {
    ShowMoreClicked.Raise();
  });
}

void RecommendedGames::BackButtonRecommendationEvent() {
  // A list that glides on would be reported as scrolled again.
  _scroll.Call("cancelFlick");
  _scrollReports.Reset();
  ReportFrom(BrenzoScreenNames::RecommendationContentScreen, EventName::GameRecomScreen_btn_back);
}

// Nothing resets these reports, unlike those of the list above.
GameRecommendationContent::GameRecommendationContent(const ScrollArea& list) : Component(list) {
  OnUserScroll(list, this, [this](QPointF position) { _scrollReports.OnScrolled(position.y()); });
}

}  // namespace brenzo
