/*
 * Checks how splash videos and sound bundles are named, downloaded, moved and deleted in the
 * persistent data folder. A cached reply decides the file name, so each test caches one before it
 * asks for a path or starts a download. Loaded clip names and error texts gather in two lists of
 * the fixture, which are read once the clock has advanced.
 */
#include <QDir>

#include "engine/runtime/Environment.h"
#include "engine/storage/Files.h"
#include "tests/sdk/SdkTest.h"

namespace brenzo {
namespace {

using enum SdkEntities;
using testing::ElementsAre;

// The second line gives a clip's length and name: RIFF0000WAVE is exactly 12 bytes. Cutting off
// one byte makes the bundle unreadable.
const QString kBundle = "BRENZO-VOICES 1\n12 hello\nRIFF0000WAVE";
const QString kBundleReply = R"({"Language":"en","Subject":"preschool","EventType":"sounds","Version":2})";

class Media : public SdkTest {
 protected:
  static QString InData(const QString& path) { return PersistentDataPath() + path; }

  // Takes the target path from the cached reply, so SPLASH_VIDEO has to be cached first.
  void DownloadSplash(const QString& url) {
    Sdk().DownloadMediaViaUrl(&owner, url, Sdk().SplashVideoLocalStoragePath(), {}, onError);
    clock.Wait(0.1);
  }

  QStringList clips;
  QStringList errors;
  const MediaFiles::BundleCallback onLoaded = [this](const AssetBundle& bundle) {
    for (const BundleAsset& clip : bundle.allAssets) clips.append(clip.name);
  };
  const TextHandler onError = [this](const QString& error) { errors.append(error); };
};

TEST_F(Media, ANewSplashVideoReplacesTheOldOne) {
  // The name joins language and version, so en3.mp4 does not satisfy a reply that asks for version
  // 4.
  Files::Write(InData("/Splash/en3.mp4"), "old");
  Cached(SPLASH_VIDEO, R"({"Language":"en","Version":4})");
  EXPECT_FALSE(Sdk().CheckSplashVideoAvailable());
  Sdk().DeletePreviousVideoFile();
  AnswerNext("film");
  DownloadSplash(ServerUrl() + "/film");
  EXPECT_TRUE(Sdk().CheckSplashVideoAvailable());
  // Hidden files are listed too, so a leftover partial download would show up here.
  EXPECT_THAT(QDir(InData("/Splash")).entryList(QDir::Files | QDir::Hidden), ElementsAre("en4.mp4"));
}

TEST_F(Media, AFailedOrEmptyOrLocalDownloadLeavesNoFile) {
  Cached(SPLASH_VIDEO, R"({"Language":"en","Version":4})");
  AnswerNext("gone", 404);
  DownloadSplash(ServerUrl() + "/film");
  // A success status with an empty body still counts as a failed download.
  AnswerNext("");
  DownloadSplash(ServerUrl() + "/film");
  Files::Write(InData("/private"), "private");
  DownloadSplash("file://" + InData("/private"));
  EXPECT_EQ(errors.size(), 3);
  EXPECT_FALSE(Sdk().CheckSplashVideoAvailable());
}

TEST_F(Media, ANameFromAReplyCannotLeaveItsFolder) {
  // The language "../x" with version 1 would lead from /Splash to /x1.mp4, so that file must
  // survive the deletions below.
  const QStringList kept{InData("/Splash/en3.mp4"), InData("/BrenozoAssetsBundle/VoiceOver/ensounds1"),
                         InData("/x1.mp4")};
  for (const QString& path : kept) Files::Write(path, "kept");
  Cached(SPLASH_VIDEO, R"({"Language":"../x","Version":1})");
  Cached(ASSET_BUNDLE, R"({"Language":"en","EventType":"/../../x"})");

  EXPECT_FALSE(Sdk().CheckSplashVideoAvailable() || Sdk().CheckSoundAssetsAvailable());
  Sdk().DeletePreviousVideoFile();
  Sdk().DeletePreviousSoundAssets();
  // With an unusable name the download ends in an error before any request is sent.
  Sdk().DownloadMediaViaUrl(&owner, ServerUrl() + "/voices", "", onLoaded, onError);
  DownloadSplash(ServerUrl() + "/film");

  EXPECT_EQ(errors.size(), 2);
  EXPECT_TRUE(server.Requests().empty());
  for (const QString& path : kept) EXPECT_EQ(Files::Read(path), "kept");
}

TEST_F(Media, ABundleIsStoredUnderTheNameItHadWhenItsDownloadBegan) {
  Cached(ASSET_BUNDLE, kBundleReply);
  Cached(PLAYER, R"({"Subject":"preschool"})");
  AnswerNext(kBundle);
  Sdk().DownloadMediaViaUrl(&owner, ServerUrl() + "/voices", "ignored", onLoaded, onError);
  // Changes the subject while the download is under way. The file is still called
  // enpreschoolsounds2, from the subject at the start.
  Cached(PLAYER, R"({"Subject":"math"})");
  clock.Wait(0.1);
  EXPECT_THAT(clips, ElementsAre("hello"));
  EXPECT_THAT(QDir(Sdk().NewVoiceOverAssetsBundlePath()).entryList(QDir::Files), ElementsAre("enpreschoolsounds2"));
}

TEST_F(Media, ABundleAtItsEarlierPlaceIsMovedOnceTheFolderExists) {
  Cached(ASSET_BUNDLE, kBundleReply);
  Files::Write(InData("/ensounds2"), kBundle.toUtf8());
  EXPECT_TRUE(Sdk().CheckSoundAssetsAvailable());
  EXPECT_EQ(Sdk().GetSoundAssetPersistandPath(), InData("/ensounds2"));
  // Until this folder exists the bundle is used where it lies. Afterwards the availability check
  // moves it, and the reported path changes with it.
  QDir().mkpath(Sdk().NewVoiceOverAssetsBundlePath());
  EXPECT_TRUE(Sdk().CheckSoundAssetsAvailable());
  EXPECT_EQ(Sdk().GetSoundAssetPersistandPath(), InData("/BrenozoAssetsBundle/VoiceOver/ensounds2"));
}

TEST_F(Media, AStoredBundleThatCannotBeOpenedIsDeleted) {
  Cached(ASSET_BUNDLE, kBundleReply);
  Files::Write(Sdk().GetSoundAssetPersistandPath(), kBundle.chopped(1).toUtf8());
  Sdk().LoadBundleLocally(&owner, Sdk().GetSoundAssetPersistandPath(), AssetType::AUDIO_CLIP, onLoaded);
  clock.Wait(0.1);
  EXPECT_TRUE(clips.isEmpty());
  EXPECT_FALSE(Sdk().CheckSoundAssetsAvailable());
}

}  // namespace
}  // namespace brenzo
