/*
 * Reads the promoted games from the settings and makes a button for each. A tap is reported at
 * once, whether or not the grown-up then passes the gate. The link travels on as a callback, and
 * is checked only when that callback runs.
 */
#include "app/home/games/GameIcon.h"

#include <QJsonArray>

#include "app/accounts/gate/BrenzoParentalControl.h"
#include "app/home/HomeReports.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/device/Device.h"
#include "engine/runtime/Environment.h"
#include "sdk/manager/facades/CrossPromotionInterface.h"

namespace brenzo {

std::vector<PromotedGame> PromotedGame::All() {
  std::vector<PromotedGame> games;
  // A setting that is no array yields no games, and an entry without one of the keys gets an empty
  // text for it.
  for (const QJsonValue game : Setting("RecommendedGames").toArray()) {
    games.push_back({game["Id"].toString(), game["Link"].toString()});
  }
  return games;
}

void OpenBehindGate(const Owner* owner, const QString& link) {
  auto* gate = BrenzoParentalControl::Instance();
  // Without a gate the link stays closed.
  if (!gate) return;
  const auto open = [link] {
    // A link may come from the backend, and must not start anything on this device.
    if (CrossPromotionInterface::IsOpenableLink(link)) ThisDevice().OpenUrl(link);
  };
  gate->ShowParentalControl(
      owner->Guard(open), [] {}, true);
}

GameIcon::GameIcon(const Node& parent, const PromotedGame& game)
    : Component("app/home/games/GameIcon.qml", parent), _game(game) {
  const auto button = Root().As<Button>();
  // The id also leads to the text and picture: "chess" would use the key "Game_Names_chess" and
  // the image "Games/chess".
  button.SetName(game.id);
  button.SetText(Localise("Game_Names_" + game.id));
  button.OnClick(this, [this] { OpenGameLink(); });
  Find<Picture>("IconImage").SetSource(game.Icon());
}

void GameIcon::OpenGameLink() const {
  ReportFrom(BrenzoScreenNames::RecommendationContentScreen, EventName::GameRecomScreen_x_tapped,
             {{"recommendation_game", _game.id}});
  OpenBehindGate(this, _game.link);
}

GamesContent::GamesContent(const Node& holder, const std::vector<PromotedGame>& games) : Component(holder) {
  for (const PromotedGame& game : games) Create<GameIcon>(holder, game);
}

}  // namespace brenzo
