#pragma once

#include <QJsonObject>

#include "engine/core/Loop.h"
#include "engine/device/Device.h"
#include "engine/network/Http.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStorage.h"

namespace brenzo {

struct RuntimeOptions {
  QString dataDir;
  QJsonObject settings;
  ClockKind clock = ClockKind::Real;
  ProtectedStorage::KeyRing keyRing = ProtectedStorage::KeyRing::Avoid;
};

// One run of the app, screen aside. While it exists, MainLoop(), Prefs(), Secrets(), Web(), ThisDevice(), Setting(),
// PersistentDataPath() and PerRun<T>() answer for it.
class Runtime {
 public:
  // The device must outlive the runtime.
  Runtime(RuntimeOptions options, Device& device);
  ~Runtime();

 private:
  friend Preferences& Prefs();
  friend ProtectedStorage& Secrets();
  friend Http& Web();
  friend Device& ThisDevice();
  friend QString PersistentDataPath();
  friend QJsonValue Setting(const QString& name);

  RuntimeOptions _options;
  Device& _device;
  Loop _loop;
  Preferences _preferences;
  ProtectedStorage _secrets;
  Http _http;
};

}  // namespace brenzo
