#pragma once

#include <functional>

#include "sdk/storage/AssetBundle.h"

namespace brenzo {

class Owner;

// The SDK's file helpers. A write replaces the file in one step, or leaves it as it was and answers false.
namespace BrenzoFileSystem {

using BundleCallback = std::function<void(const AssetBundle&)>;

// These two concern the folder part of the path.
bool IsDirectoryExist(const QString& filePath);
bool CreateDirectory(const QString& filePath);

bool IsFileExist(const QString& path);
bool DeleteFile(const QString& path);

// Needs the folder to be there.
bool WriteAllData(const QString& filePath, const QByteArray& data);
// Creates the folder when it is missing.
bool WriteDataInFile(const QByteArray& data, const QString& filePath);

// Hands the bundle's audio clips (for any other kind, nothing) to the callback on the next frame, unless the owner
// has ended. False, and no callback, when the file is missing or is no bundle.
bool LoadBundle(Owner* owner, const QString& filePath, AssetType bundleType, BundleCallback callback);

}  // namespace BrenzoFileSystem
}  // namespace brenzo
