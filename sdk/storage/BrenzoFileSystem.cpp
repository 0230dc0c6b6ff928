#include "sdk/storage/BrenzoFileSystem.h"

#include <QDir>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/storage/Files.h"

namespace brenzo::BrenzoFileSystem {
namespace {

Routine Deliver(AssetBundle bundle, BundleCallback callback) {
  co_await NextFrame();
  if (callback) callback(bundle);
}

}  // namespace

bool IsDirectoryExist(const QString& filePath) { return QFileInfo(filePath).absoluteDir().exists(); }
bool CreateDirectory(const QString& filePath) { return QFileInfo(filePath).absoluteDir().mkpath("."); }

bool IsFileExist(const QString& path) { return QFileInfo(path).isFile(); }
bool DeleteFile(const QString& path) { return IsFileExist(path) && QFile::remove(path); }

bool WriteAllData(const QString& filePath, const QByteArray& data) {
  return IsDirectoryExist(filePath) && Files::Write(filePath, data);
}

bool WriteDataInFile(const QByteArray& data, const QString& filePath) {
  const bool hasFolder = CreateDirectory(filePath);
  if (hasFolder && WriteAllData(filePath, data)) return true;
  Log::Warning("Failed To Save Data to: " + QString(filePath).replace('/', '\\'));
  Log::Warning(hasFolder ? "Error: the file could not be written" : "Error: the folder could not be created");
  return false;
}

bool LoadBundle(Owner* owner, const QString& filePath, AssetType bundleType, BundleCallback callback) {
  auto bundle = AssetBundle::Parse(Files::Read(filePath).value_or(QByteArray()));
  if (!bundle) return false;
  std::erase_if(bundle->allAssets,
                [&](const BundleAsset& asset) { return bundleType != AssetType::AUDIO_CLIP || !asset.IsAudioClip(); });
  owner->Start(Deliver(std::move(*bundle), std::move(callback)));
  return true;
}

}  // namespace brenzo::BrenzoFileSystem
