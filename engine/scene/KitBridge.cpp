#include "engine/scene/KitBridge.h"

#include "engine/core/Loop.h"

namespace brenzo {

void KitBridge::SetTexts(std::function<QString(const QString&)> lookUp) {
  _lookUp = std::move(lookUp);
  ++_textRevision;
  Q_EMIT textsChanged();
}

void KitBridge::cover(QObject* item, bool covering) {
  if (!covering) {
    _covers.erase(item);
    return;
  }
  if (_covers.contains(item)) return;
  _covers.emplace(item, MainLoop().HoldAmbientMotionStill());
  connect(item, &QObject::destroyed, this, [this, item] { _covers.erase(item); });
}

}  // namespace brenzo
