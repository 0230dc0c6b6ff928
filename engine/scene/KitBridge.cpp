#include "engine/scene/KitBridge.h"

namespace brenzo {

void KitBridge::SetTexts(std::function<QString(const QString&)> lookUp) {
  _lookUp = std::move(lookUp);
  ++_textRevision;
  Q_EMIT textsChanged();
}

}  // namespace brenzo
