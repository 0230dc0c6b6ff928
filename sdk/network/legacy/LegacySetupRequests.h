#pragma once

#include <vector>

#include "sdk/network/legacy/Backend.h"

namespace brenzo {

// Who asks for a legacy asset bundle, and on what device.
struct AssetBundleQuery {
  QString playerId;
  QString userId;
  QString deviceId;
  QString deviceModel;
  int timeZone = 0;
  QString language;
  QString osVersion;
  QString orientation;
  QString gameName;
  int grade = 0;
};

// The legacy requests for set-up and content. In production those under "apis/" carry "apis" twice, as the backend has
// it.
struct LegacySetupRequests {
  static LegacyRequest GetPlayerData(const QString& userId);
  static LegacyRequest DeviceEmail(const QString& deviceId);
  static LegacyRequest PostInterests(const QString& playerId, const std::vector<int>& interests);
  static LegacyRequest PutOnBoardingCollectionID(const QString& id, const QString& onboardingCollectionId);
  static LegacyRequest PutChurnCollectionID(const QString& id, const QString& churnCollectionId);
  static LegacyRequest DownloadAssetBundle(const QString& eventType, const AssetBundleQuery& query);
  static LegacyRequest DownloadFAQ();
  static LegacyRequest GetScreenData(const QString& gameId, bool homeScreen);
  static LegacyRequest GetGameJson(const QString& gameId, const QString& jsonName);
  static LegacyRequest PlayerConfiguration();
  static LegacyRequest CheckConnectivity();
  static LegacyRequest ServerStatus();
  static LegacyRequest DeviceLanguageAPI();
  static LegacyRequest GetRandomPassword();
  static LegacyRequest PostPasswordInfo(const QString& userId, const QString& email, const QString& password);
  static LegacyRequest FetchSDKVersion(const QString& gameId);
  static LegacyRequest FetchSoundsAssetsAttributes(const QString& osVersion, const QString& eventType, int grade,
                                                   const QString& locale);
  static LegacyRequest FetchLocaleJson(const QString& url);
  static LegacyRequest DownloadSoundsFromUrl(const QString& url);
};

}  // namespace brenzo
