#include "sdk/manager/facades/CrossPromotionInterface.h"

#include <QUrl>
#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"
#include "engine/storage/Preferences.h"
#include "sdk/manager/legacy/LegacyReply.h"
#include "sdk/network/legacy/CrossPromotionManager.h"

namespace brenzo {
namespace {

std::vector<CrossPromotionGame> GamesIn(const JsonValue& list, const QString& gameName) {
  std::vector<CrossPromotionGame> games;
  for (const JsonValue& entry : list) {
    const auto lacks = [&entry](const char* member) { return Json::Member(entry, member).is_null(); };
    if (lacks("iconLink") || lacks("link") || lacks("name") || lacks("id")) continue;
    games.push_back({.IconLink = MemberText(entry, "iconLink"),
                     .Link = MemberText(entry, "link") + gameName,
                     .Name = MemberText(entry, "name"),
                     .Id = MemberText(entry, "id")});
  }
  return games;
}

}  // namespace

Routine CrossPromotionInterface::GetCrossPromotionGames(QString gameName) {
  const LegacyReply reply(co_await CrossPromotionManager::GetCrossPromotionGames(), "Get CrossPromotion Games: ");
  if (!reply.Succeeded() || !reply.Value().is_array()) co_return reply.LogError();
  CrossPromotionGamesRecievedEvent.Raise(GamesIn(reply.Value(), gameName));
}

Routine CrossPromotionInterface::GetCrossPromotionGameImage(QString iconURL,
                                                            std::function<void(const QByteArray&)> onImage) {
  const HttpResponse response = co_await CrossPromotionManager::GetCrossPromotionGameImage(iconURL);
  if (!response.Succeeded()) co_return LogWarning(response.error);
  Notify(onImage, response.body);
}

Routine CrossPromotionInterface::GetCrossPromotionSettings(QString game, QString platform, QString userId,
                                                           QString language, QString ruleId, QString day) {
  const HttpResponse response =
      co_await CrossPromotionManager::GetCrossPromotionSettings(game, platform, userId, language, ruleId, day);
  // The backend may send the settings with an error status, so that is not looked at.
  StoreSettings(response.Text(), [this](const JsonValue& settings) {
    LogDebug("Calling cross Promo EVENTS");
    CrossPromotionSettingsReceivedEvent.Raise(settings);
  });
}

void CrossPromotionInterface::StoreSettings(const QString& reply,
                                            const std::function<void(const JsonValue&)>& onStored) {
  const JsonValue settings = Json::Member(Json::JsonDecode(reply), "crosspromotionSettings");
  const JsonValue& active = Json::Member(settings, "active");
  const std::optional<int> displayLimit = ParseInt(MemberText(settings, "maxTimesInDay"));
  const std::optional<int> sessionInterval = ParseInt(MemberText(settings, "afterAppSessionsCount"));
  if (!active.is_boolean() || Json::Member(settings, "link").is_null() || !displayLimit || !sessionInterval) return;

  LogDebug("CROSS PROMOTION SETTINGS RECEIVED");
  Prefs().SetInt(kActiveKey, active.get<bool>() ? 1 : 0);
  Prefs().SetString(kLinkKey, MemberText(settings, "link"));
  Prefs().SetInt(kDisplayLimitKey, *displayLimit);
  Prefs().SetInt(kSessionIntervalKey, *sessionInterval);
  Notify(onStored, settings);
}

bool CrossPromotionInterface::IsOpenableLink(const QString& link) {
  const QString scheme = QUrl(link).scheme();
  return IsWebAddress(link) || scheme == "market" || scheme == "itms-apps";
}

}  // namespace brenzo
