#include "sdk/manager/MediaFiles.h"

#include <QDir>

#include "engine/network/Http.h"
#include "engine/runtime/Environment.h"
#include "engine/storage/Files.h"
#include "sdk/manager/SdkCache.h"

namespace brenzo {
namespace {

using BrenzoFileSystem::IsFileExist;

constexpr int kFirstGradeWithoutVoiceOver = 3;

QString SplashFolder() { return PersistentDataPath() + "/Splash"; }
// Installed apps have the folder under this spelling.
QString VoiceOverFolder() { return PersistentDataPath() + "/BrenozoAssetsBundle/VoiceOver"; }

QString PathIn(const QString& folder, const QString& name) {
  return Files::IsPlainName(name) ? folder + '/' + name : QString();
}

bool IsPreschoolPlayer() { return Cache().currentPlayer && Cache().currentPlayer->Subject == "preschool"; }

QString BundleName() {
  const std::optional<AssetBundleDTO>& bundle = Cache().assetBundleObject;
  if (!bundle) return {};
  return bundle->Language + (IsPreschoolPlayer() ? bundle->Subject : QString()) + bundle->EventType +
         QString::number(bundle->Version);
}

QString BundlePath() { return PathIn(VoiceOverFolder(), BundleName()); }
QString EarlierBundlePath() { return PathIn(PersistentDataPath(), BundleName()); }

void DeleteFolder(const QString& path) {
  Log::Error("path  " + path);
  QDir folder(path);
  if (!folder.exists()) return;
  Log::Error("exist:: ");
  folder.removeRecursively();
}

}  // namespace

QString MediaFiles::SplashVideoUrl() const { return Cache().splashVideoObject.value_or(SplashVideoObject()).VideoURL; }

int MediaFiles::SplashVideoUrlVersion() const {
  return Cache().splashVideoObject.value_or(SplashVideoObject()).Version;
}

QString MediaFiles::SplashVideoLanguage() const {
  return Cache().splashVideoObject.value_or(SplashVideoObject()).Language;
}

QString MediaFiles::SplashVideoLocalStoragePath() const {
  if (!Cache().splashVideoObject) return {};
  return PathIn(SplashFolder(), SplashVideoLanguage() + QString::number(SplashVideoUrlVersion()) + ".mp4");
}

bool MediaFiles::CheckSplashVideoAvailable() const {
  Log::Info(SplashVideoLocalStoragePath());
  return IsFileExist(SplashVideoLocalStoragePath());
}

void MediaFiles::DeletePreviousVideoFile() {
  if (!SplashVideoLocalStoragePath().isEmpty()) DeleteFolder(SplashFolder());
}

QString MediaFiles::AssetbundleURL() const { return Cache().assetBundleObject.value_or(AssetBundleDTO()).FileURL; }

QString MediaFiles::NewVoiceOverAssetsBundlePath() const { return VoiceOverFolder(); }

bool MediaFiles::UpdatedVoiceOverPathExist() const { return QDir(VoiceOverFolder()).exists(); }

bool MediaFiles::CheckSoundAssetsAvailable() {
  Log::Info(EarlierBundlePath());
  if (!IsFileExist(EarlierBundlePath())) return IsFileExist(BundlePath());
  SoundsAssetsMoveToNewFolder();
  return true;
}

void MediaFiles::SoundsAssetsMoveToNewFolder() {
  if (IsPreschoolPlayer() || BundlePath().isEmpty()) return;
  QFile bundle(EarlierBundlePath());
  if (!bundle.rename(BundlePath())) Log::Info(bundle.errorString());
}

QString MediaFiles::GetSoundAssetPersistandPath() const {
  return IsFileExist(EarlierBundlePath()) ? EarlierBundlePath() : BundlePath();
}

void MediaFiles::DeletePreviousSoundAssets() {
  if (!BundlePath().isEmpty()) DeleteFolder(VoiceOverFolder());
}

bool MediaFiles::IsSoundAssetAvailable(int forGrade) const { return forGrade < kFirstGradeWithoutVoiceOver; }

bool MediaFiles::CheckForPreviousVersion(const QString& assetNameWithoutVersionSuffix) const {
  return std::ranges::any_of(
      QDir(PersistentDataPath()).entryInfoList(QDir::Files | QDir::Hidden),
      [&](const QFileInfo& file) { return file.filePath().contains(assetNameWithoutVersionSuffix); });
}

void MediaFiles::DownloadMediaViaUrl(const Owner* owner, const QString& url, const QString& filename,
                                     BundleCallback onFinishedDownloadingSound, TextHandler onError) {
  Log::Info("DownloadMediaViaUrl");
  // Fixed now: by the end of the download the cache may name another player's bundle.
  const QString path = onFinishedDownloadingSound ? BundlePath() : filename;
  Start(Download(url, path, OwnedBy(owner, std::move(onFinishedDownloadingSound)), OwnedBy(owner, std::move(onError))));
}

Routine MediaFiles::Download(QString url, QString path, BundleCallback onLoaded, TextHandler onError) {
  if (path.isEmpty()) {
    co_await NextFrame();
    co_return Notify(onError, "The file has no usable name");
  }
  const HttpRequest request{.url = url};
  const HttpResponse response = co_await Web().Send(request);
  if (!response.Succeeded()) co_return Notify(onError, response.error);
  if (response.body.isEmpty()) co_return Notify(onError, "The download is empty");
  if (!BrenzoFileSystem::WriteDataInFile(response.body, path)) co_return Notify(onError, "The file cannot be saved");
  if (onLoaded) LoadBundleLocally(this, path, AssetType::AUDIO_CLIP, onLoaded);
}

void MediaFiles::LoadBundleLocally(const Owner* owner, const QString& bundlePersistentPath, AssetType assetType,
                                   BundleCallback onFinishedDownloadingSound) {
  const BundleCallback onLoaded = OwnedBy(owner, std::move(onFinishedDownloadingSound));
  if (BrenzoFileSystem::LoadBundle(this, bundlePersistentPath, assetType, onLoaded)) return;
  if (bundlePersistentPath.startsWith(PersistentDataPath() + '/')) BrenzoFileSystem::DeleteFile(bundlePersistentPath);
}

}  // namespace brenzo
