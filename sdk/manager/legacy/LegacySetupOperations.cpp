#include "sdk/manager/legacy/LegacySetupOperations.h"

#include "sdk/core/BrenzoError.h"
#include "sdk/manager/facades/CrossPromotionInterface.h"
#include "sdk/manager/legacy/LegacyReply.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {
namespace {

constexpr double kTestMethodSeconds = 10;

void Report(const Owner* owner, const LegacyRequest& request, TextHandler onText, TextHandler onError = {}) {
  request.Then(owner, [onText, onError](const HttpResponse& response) {
    if (!response.Succeeded()) return Notify(onError, response.error);
    Notify(onText, response.Text());
  });
}

// Empty for a number that is no member.
QString MemberName(AssetBundleType type) {
  return QStringList{"SpriteSheets", "Sounds", "Crosspromotion"}.value(static_cast<int>(type) - 1);
}

void ReportBundleFailure(const LegacyReply& reply, const QString& typeName, const ErrorHandler& onError) {
  const JsonValue table = reply.ErrorTable();
  const QString texts = MemberText(table, "www.text") + " ;; " + MemberText(table, "www.error");
  const QString quotedName = "(\"" + typeName + "\"): ";
  if (const QString message = reply.Text("message"); !message.isEmpty()) {
    LogWarning("Cannot download asset bundle " + quotedName + message + " :: " + texts);
    return Notify(onError, message, table);
  }
  Notify(onError, "DownloadAssetBundleCoroutine, response error (" + typeName + ").", table);
  LogWarning("DownloadAssetBundleCoroutine, response error " + quotedName + texts);
}

}  // namespace

void LegacySetupOperations::GetConnectivity(const Owner* owner, std::function<void(bool)> callback) {
  SetupManager::CheckConnectivity().Then(
      owner, [callback](const HttpResponse& response) { Notify(callback, response.Succeeded()); });
}

void LegacySetupOperations::GetServerStatus(const Owner* owner, TextHandler callback) {
  Report(owner, SetupManager::ServerStatus(), callback);
}

void LegacySetupOperations::GetConfiguration(const Owner* owner, TextHandler callback) {
  Report(owner, SetupManager::PlayerConfiguration(), callback);
}

void LegacySetupOperations::VeryifySDKVersion(const Owner* owner, const QString& gameId, TextHandler callback) {
  Report(owner, SetupManager::FetchSDKVersion(gameId), callback);
}

void LegacySetupOperations::GetGameJson(const Owner* owner, const QString& gameId, const QString& jsonName,
                                        TextHandler callback) {
  Report(owner, SetupManager::GetGameJson(gameId, jsonName), callback);
}

void LegacySetupOperations::GetScreenData(const Owner* owner, const QString& gameId, bool homeScreen,
                                          TextHandler callback, TextHandler onError) {
  if (gameId.isEmpty()) return Notify(onError, "Game id cannot be null");
  if (!CheckConnection()) return Notify(onError, kCheckYourConnection);
  Report(owner, SetupManager::GetScreenData(gameId, homeScreen), callback);
}

void LegacySetupOperations::GetLanguageJson(const Owner* owner, TextHandler callback) {
  Report(owner, SetupManager::DeviceLanguageAPI(), callback);
}

void LegacySetupOperations::GetParticularLanguageJsonData(const Owner* owner, const QString& url,
                                                          LanguageHandler callback, const QString& fileName,
                                                          const QString& langCode) {
  Report(owner, SetupManager::FetchLocaleJson(url),
         [=](const QString& reply) { Notify(callback, reply, fileName, langCode); });
}

void LegacySetupOperations::GetDeviceEmail(const Owner* owner, const QString& deviceId, TextHandler callback) {
  Report(owner, SetupManager::DeviceEmail(deviceId), callback);
}

void LegacySetupOperations::GetRandomPassword(const Owner* owner, TextHandler callback) {
  Report(owner, SetupManager::GetRandomPassword(), callback);
}

void LegacySetupOperations::PostPasswordInfo(const Owner* owner, const QString& userId, const QString& email,
                                             const QString& password, TextHandler callback) {
  Report(owner, SetupManager::PostPasswordInfo(userId, email, password), callback);
}

void LegacySetupOperations::PostInterests(const Owner* owner, const QString& playerId,
                                          const std::vector<int>& interests, TextHandler callback) {
  Report(owner, SetupManager::PostInterests(playerId, interests), callback);
}

void LegacySetupOperations::PutOnBoardingCollectionID(const Owner* owner, const QString& id,
                                                      const QString& onboardingCollectionId, TextHandler callback) {
  Report(owner, SetupManager::PutOnBoardingCollectionID(id, onboardingCollectionId), callback);
}

void LegacySetupOperations::PutChurnCollectionID(const Owner* owner, const QString& id,
                                                 const QString& churnCollectionId, TextHandler callback) {
  Report(owner, SetupManager::PutChurnCollectionID(id, churnCollectionId), callback);
}

void LegacySetupOperations::DownloadAssetBundle(const Owner* owner, AssetBundleType type, const AssetBundleQuery& query,
                                                InfoHandler onInfo, ErrorHandler onError, BundleHandler onFinished) {
  if (query.playerId.isEmpty() || query.userId.isEmpty()) {
    LogWarning("playerId or userId cannot be null or empty");
    return Notify(onError, "playerId or userId cannot be empty", JsonValue::object());
  }
  if (!CheckConnection()) return Notify(onInfo, kCheckYourConnection);

  const LegacyRequest request = SetupManager::DownloadAssetBundle(GetAssetbundleEventTypeString(type), query);
  request.Then(owner, [type, onFinished, onError = OwnedBy(owner, onError)](const HttpResponse& response) {
    if (response.Succeeded()) return Notify(onFinished, AssetBundle::Parse(response.body), type, response.body);
    const LegacyReply reply(response, MemberName(type) + ' ');
    reply.LogError();
    LogDebug("Calling the download with null bundle");
    Notify(onFinished, std::nullopt, type, QByteArray());
    ReportBundleFailure(reply, MemberName(type), onError);
  });
}

void LegacySetupOperations::FetchSoundAssetsURL(const Owner* owner, const QString& osVersion, AssetBundleType eventType,
                                                int grade, const QString& locale, TextHandler callback,
                                                TextHandler onError) {
  const QString type = MemberName(eventType).toLower();
  Report(owner, SetupManager::FetchSoundsAssetsAttributes(osVersion, type, grade, locale.toLower()), callback, onError);
}

void LegacySetupOperations::DownloadSoundsViaUrl(const Owner* owner, const QString& url, const QString& locale,
                                                 SoundsHandler onFinished) {
  SetupManager::DownloadSoundsFromUrl(url).Then(owner, [locale, onFinished](const HttpResponse& response) {
    if (response.Succeeded()) Notify(onFinished, AssetBundle::Parse(response.body), locale, response.body);
  });
}

QString LegacySetupOperations::GetAssetbundleEventTypeString(AssetBundleType type) {
  const QString name = MemberName(type);
  if (name.isEmpty()) {
    const QString details = "eventType not found: " + QString::number(static_cast<int>(type));
    BrenzoError::ThrowBrenzoError("GetEventTypeString failed", details, true);
  }
  return name.toLower();
}

void LegacySetupOperations::DownloadSessionSettings(const QString& reply,
                                                    const std::function<void(const JsonValue&)>& onSettings) {
  CrossPromotionInterface::StoreSettings(reply, onSettings);
}

Routine LegacySetupOperations::DownloadSubtopics() { co_await NextFrame(); }

void LegacySetupOperations::TestMethod(const Owner* owner, Action callback) {
  _testMethod.Stop();
  _testMethod = After(kTestMethodSeconds, [callback = OwnedBy(owner, callback)] { Notify(callback); });
}

}  // namespace brenzo
