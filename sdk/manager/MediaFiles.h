#pragma once

#include "sdk/manager/Callbacks.h"
#include "sdk/storage/BrenzoFileSystem.h"

namespace brenzo {

// The two files that are downloaded once and kept: the splash video and the voice-over bundle. Their names come from
// the cached replies. Without the reply, or when its name could leave the folder, a path is "", the file counts as not
// stored, and nothing is deleted, fetched or written.
class MediaFiles : public virtual Owner {
 public:
  using BundleCallback = BrenzoFileSystem::BundleCallback;

  QString SplashVideoUrl() const;
  int SplashVideoUrlVersion() const;
  QString SplashVideoLanguage() const;
  QString SplashVideoLocalStoragePath() const;
  bool CheckSplashVideoAvailable() const;
  void DeletePreviousVideoFile();

  QString AssetbundleURL() const;
  QString NewVoiceOverAssetsBundlePath() const;
  bool UpdatedVoiceOverPathExist() const;
  // Earlier versions of the app kept the bundle directly in the data folder; one found there is moved.
  bool CheckSoundAssetsAvailable();
  void SoundsAssetsMoveToNewFolder();
  QString GetSoundAssetPersistandPath() const;
  void DeletePreviousSoundAssets();
  bool IsSoundAssetAvailable(int forGrade) const;
  bool CheckForPreviousVersion(const QString& assetNameWithoutVersionSuffix) const;

  // With a load callback the download is stored as the voice-over bundle and loaded; without one it is written to
  // `filename`. The callbacks end with the owner, but the download goes on.
  void DownloadMediaViaUrl(const Owner* owner, const QString& url, const QString& filename,
                           BundleCallback onFinishedDownloadingSound, TextHandler onError);
  // A file that is no bundle calls nobody and is deleted, so that it is downloaded again.
  void LoadBundleLocally(const Owner* owner, const QString& bundlePersistentPath, AssetType assetType,
                         BundleCallback onFinishedDownloadingSound);

 private:
  Routine Download(QString url, QString path, BundleCallback onLoaded, TextHandler onError);
};

}  // namespace brenzo
