/*
 * Sends the cross-promotion requests through Backend, so they are running when the Future is
 * returned and carry the SDK's account where the address is under the legacy base.
 */
#include "sdk/network/legacy/CrossPromotionManager.h"

#include "sdk/core/JsonHelper.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {

using JsonHelper::Table;

LegacyRequest CrossPromotionManager::GetCrossPromotionGames() {
  // Post puts the legacy address and a slash in front, so GetBaseUrl() acts as a path prefix here.
  // Nothing is inserted before "games", so the prefix must bring its own separator.
  return Backend::Post(SetupManager::GetBaseUrl() + "games", Table());
}

LegacyRequest CrossPromotionManager::GetCrossPromotionGameImage(const QString& iconURL) {
  // The icon's address is used as given, without the legacy base. The empty table only fills the
  // parameter, as a GET sends no body.
  return Backend::Query(iconURL, Table(), false);
}

LegacyRequest CrossPromotionManager::GetCrossPromotionSettings(const QString& game, const QString& platform,
                                                               const QString& userId, const QString& language,
                                                               const QString& ruleId, const QString& day) {
  return Backend::Post(SetupManager::GetBaseUrl() + "settings/get", Table({{"game", game},
                                                                           {"platform", platform},
                                                                           {"userId", userId},
                                                                           {"language", language},
                                                                           {"ruleId", ruleId},
                                                                           {"day", day}}));
}

}  // namespace brenzo
