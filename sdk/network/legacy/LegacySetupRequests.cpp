#include "sdk/network/legacy/LegacySetupRequests.h"

#include "engine/network/Http.h"
#include "sdk/core/JsonHelper.h"
#include "sdk/network/BrenzoBackend.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {

using JsonHelper::Table;

LegacyRequest LegacySetupRequests::GetPlayerData(const QString& userId) {
  return Backend::Get(WithQuery(SetupManager::GetBaseUrl() + "user/players", {{"userId", userId}}));
}

LegacyRequest LegacySetupRequests::DeviceEmail(const QString& deviceId) {
  return Backend::Post(SetupManager::GetBaseUrl() + "user/device-email", Table({{"deviceId", deviceId}}));
}

LegacyRequest LegacySetupRequests::PostInterests(const QString& playerId, const std::vector<int>& interests) {
  return Backend::Post(SetupManager::GetBaseUrl() + "user/playerinterestsmapping",
                       Table({{"playerId", playerId}, {"interests", interests}}));
}

LegacyRequest LegacySetupRequests::PutOnBoardingCollectionID(const QString& id, const QString& onboardingCollectionId) {
  return Backend::Post(SetupManager::GetBaseUrl() + "user/onboardingcollection",
                       Table({{"id", id}, {"onboardingCollectionId", onboardingCollectionId}}));
}

LegacyRequest LegacySetupRequests::PutChurnCollectionID(const QString& id, const QString& churnCollectionId) {
  return Backend::Post(SetupManager::GetBaseUrl() + "user/churncollection",
                       Table({{"id", id}, {"churnCollectionId", churnCollectionId}}));
}

LegacyRequest LegacySetupRequests::DownloadAssetBundle(const QString& eventType, const AssetBundleQuery& query) {
  return Backend::Post(SetupManager::GetBaseUrl() + "settings/getAssetsBundle",
                       Table({{"eventType", eventType},
                              {"playerId", query.playerId},
                              {"grade", QString::number(query.grade)},
                              {"userId", query.userId},
                              {"deviceId", query.deviceId},
                              {"deviceModel", query.deviceModel},
                              {"timeZone", query.timeZone},
                              {"language", query.language},
                              {"OSVersion", query.osVersion},
                              {"orientation", query.orientation},
                              {"gameName", query.gameName}}));
}

LegacyRequest LegacySetupRequests::DownloadFAQ() {
  return Backend::Post(SetupManager::GetBaseUrl() + "settings/getFaq", Table());
}

LegacyRequest LegacySetupRequests::GetScreenData(const QString& gameId, bool homeScreen) {
  const char* path = homeScreen ? "settings/apphomescreens" : "settings/userflows";
  return Backend::Get(WithQuery(SetupManager::GetBaseUrl() + path, {{"gameId", gameId}}));
}

LegacyRequest LegacySetupRequests::GetGameJson(const QString& gameId, const QString& jsonName) {
  return Backend::Get(
      WithQuery(SetupManager::GetBaseUrl() + "settings/gamejson", {{"gameId", gameId}, {"jsonName", jsonName}}));
}

LegacyRequest LegacySetupRequests::PlayerConfiguration() { return Backend::Get("apis/v2.0/configuration"); }

LegacyRequest LegacySetupRequests::CheckConnectivity() { return Backend::Get("apis/health"); }

LegacyRequest LegacySetupRequests::ServerStatus() { return Backend::Get("v2.0/server/status"); }

LegacyRequest LegacySetupRequests::DeviceLanguageAPI() { return Backend::Get("apis/v2.0/localisation?default=all"); }

LegacyRequest LegacySetupRequests::GetRandomPassword() { return Backend::Get("apis/v2.0/sample/key"); }

LegacyRequest LegacySetupRequests::PostPasswordInfo(const QString& userId, const QString& email,
                                                    const QString& password) {
  return Backend::Post("apis/v2.0/password/info",
                       Table({{"user_id", userId}, {"email", email}, {"password", password}}));
}

LegacyRequest LegacySetupRequests::FetchSDKVersion(const QString& gameId) {
  return Backend::Get(WithQuery("apis/v2.0/verify/version", {{"gameid", gameId}}));
}

LegacyRequest LegacySetupRequests::FetchSoundsAssetsAttributes(const QString& osVersion, const QString& eventType,
                                                               int grade, const QString& locale) {
  return Backend::Post(
      "apis/v2.0/asset",
      Table({{"os_version", osVersion}, {"event_type", eventType}, {"grade", grade}, {"locale", locale}}));
}

LegacyRequest LegacySetupRequests::FetchLocaleJson(const QString& url) { return Web().Send({.url = url}); }

LegacyRequest LegacySetupRequests::DownloadSoundsFromUrl(const QString& url) { return Web().Send({.url = url}); }

}  // namespace brenzo
