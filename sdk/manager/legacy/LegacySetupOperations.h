#pragma once

#include <optional>

#include "sdk/manager/legacy/LegacyCallbacks.h"
#include "sdk/network/legacy/LegacySetupRequests.h"
#include "sdk/storage/AssetBundle.h"

namespace brenzo {

enum class AssetBundleType { SpriteSheets = 1, Sounds = 2, Crosspromotion = 3 };

// The setup facade's legacy requests. Callbacks end with the owner. Where there is only a success callback, it gets
// the reply's text and a failure calls nothing.
class LegacySetupOperations : public virtual Owner {
 public:
  using MaybeBundle = std::optional<AssetBundle>;
  using BundleHandler = std::function<void(const MaybeBundle&, AssetBundleType, const QByteArray& bytes)>;
  using SoundsHandler = std::function<void(const MaybeBundle&, const QString& locale, const QByteArray& bytes)>;
  using LanguageHandler = std::function<void(const QString& reply, const QString& fileName, const QString& langCode)>;

  static void GetConnectivity(const Owner* owner, std::function<void(bool)> callback);
  static void GetServerStatus(const Owner* owner, TextHandler callback);
  static void GetConfiguration(const Owner* owner, TextHandler callback);
  static void VeryifySDKVersion(const Owner* owner, const QString& gameId, TextHandler callback);
  static void GetGameJson(const Owner* owner, const QString& gameId, const QString& jsonName, TextHandler callback);
  static void GetScreenData(const Owner* owner, const QString& gameId, bool homeScreen, TextHandler callback,
                            TextHandler onError);
  static void GetLanguageJson(const Owner* owner, TextHandler callback);
  static void GetParticularLanguageJsonData(const Owner* owner, const QString& url, LanguageHandler callback,
                                            const QString& fileName, const QString& langCode);

  static void GetDeviceEmail(const Owner* owner, const QString& deviceId, TextHandler callback);
  static void GetRandomPassword(const Owner* owner, TextHandler callback);
  static void PostPasswordInfo(const Owner* owner, const QString& userId, const QString& email, const QString& password,
                               TextHandler callback);
  static void PostInterests(const Owner* owner, const QString& playerId, const std::vector<int>& interests,
                            TextHandler callback);
  static void PutOnBoardingCollectionID(const Owner* owner, const QString& id, const QString& onboardingCollectionId,
                                        TextHandler callback);
  static void PutChurnCollectionID(const Owner* owner, const QString& id, const QString& churnCollectionId,
                                   TextHandler callback);

  // A failed request is reported to `onFinished`, with no bundle, and then to `onError`.
  static void DownloadAssetBundle(const Owner* owner, AssetBundleType type, const AssetBundleQuery& query,
                                  InfoHandler onInfo, ErrorHandler onError, BundleHandler onFinished);
  static void FetchSoundAssetsURL(const Owner* owner, const QString& osVersion, AssetBundleType eventType, int grade,
                                  const QString& locale, TextHandler callback, TextHandler onError);
  static void DownloadSoundsViaUrl(const Owner* owner, const QString& url, const QString& locale,
                                   SoundsHandler onFinished);
  static QString GetAssetbundleEventTypeString(AssetBundleType type);

  // Stores the cross-promotion settings that a session-settings reply holds, and hands their table over.
  static void DownloadSessionSettings(const QString& reply, const std::function<void(const JsonValue&)>& onSettings);
  // Subtopics come with the progression now, so this only waits a frame.
  static Routine DownloadSubtopics();
  // Calls back ten seconds after its latest start.
  void TestMethod(const Owner* owner, Action callback);

 private:
  RoutineHandle _testMethod;
};

}  // namespace brenzo
