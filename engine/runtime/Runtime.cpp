/*
 * Builds the services of one run and publishes them through a single pointer, which the free
 * accessor functions follow without a check, so they may be called only while a Runtime exists.
 */
#include "engine/runtime/Runtime.h"

#include <QDir>

#include "engine/core/PerRun.h"
#include "engine/runtime/Environment.h"

namespace brenzo {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options, Device& device)
    : _options(std::move(options)),
      _device(device),
      _loop(_options.clock),
      _preferences(_options.dataDir + "/preferences.json"),
      _secrets(_options.dataDir + "/protected", _options.keyRing) {
  current = this;
  // PersistentDataPath reads the pointer set just above.
  QDir().mkpath(PersistentDataPath());
}

Runtime::~Runtime() {
  // Goes before the pointer is cleared, so that these objects can still reach the services as they
  // are destroyed.
  detail::DestroyPerRunObjects();
  current = nullptr;
}

Preferences& Prefs() { return current->_preferences; }
ProtectedStorage& Secrets() { return current->_secrets; }
Http& Web() { return current->_http; }
Device& ThisDevice() { return current->_device; }
QString PersistentDataPath() { return current->_options.dataDir + "/files"; }
QJsonValue Setting(const QString& name) { return current->_options.settings.value(name); }

}  // namespace brenzo
