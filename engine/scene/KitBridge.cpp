/*
 * Serves QML with texts and keeps track of which items cover or hide others. Each hider has an
 * entry in _hiders that lists the layers and siblings it hides. A layer's visibility is worked out
 * afresh from all entries whenever one comes or goes, so overlapping hiders may end in any order.
 */
#include "engine/scene/KitBridge.h"

#include <algorithm>

#include "engine/core/Loop.h"

namespace brenzo {

void KitBridge::SetTexts(std::function<QString(const QString&)> lookUp) {
  _lookUp = std::move(lookUp);
  // The new function must be in place before the signal, because bindings on textRevision look
  // their texts up again at once.
  ++_textRevision;
  Q_EMIT textsChanged();
}

void KitBridge::cover(QObject* item, bool covering) {
  if (!covering) {
    _covers.erase(item);
    return;
  }
  // One hold per item, however often it reports that it covers.
  if (_covers.contains(item)) return;
  _covers.emplace(item, MainLoop().HoldAmbientMotionStill());
  // The pointer serves as a mere key here: when destroyed is emitted, the derived parts of the
  // item are already gone.
  connect(item, &QObject::destroyed, this, [this, item] { _covers.erase(item); });
}

void KitBridge::hideBelow(QQuickItem* item, bool hiding, bool coversParent) {
  if (!hiding) return StopHiding(item);
  if (_hiders.contains(item)) return;
  QQuickItem* own = item;
  const auto isLayer = [this](const QQuickItem* candidate) {
    return std::ranges::any_of(_layers, [candidate](const QPointer<QQuickItem>& layer) { return layer == candidate; });
  };
  while (own && !isLayer(own)) own = own->parentItem();
  // An item that is on none of the layers hides nothing.
  if (!own) return;
  // Hiding siblings can run QML that adds further hiders; a map keeps this reference valid through
  // insertions.
  Hiding& below = _hiders[item];
  // Takes the layers beneath the item's own: for an item on the third layer, the first two.
  for (auto layer = _layers.begin(); *layer != own; ++layer) below.layers.push_back(*layer);
  if (coversParent && item->parentItem() != own) {
    for (QQuickItem* sibling : item->parentItem()->childItems()) {
      if (sibling == item || !sibling->isVisible()) continue;
      below.siblings.emplace_back(sibling);
      sibling->setVisible(false);
    }
  }
  below.end = connect(item, &QObject::destroyed, this, [this, item] { StopHiding(item); });
  ShowUnhiddenLayers();
}

std::shared_ptr<void> KitBridge::HideLayer(QQuickItem* layer) {
  // The address of this char is the key in _hiders. The deleter holds on to it, so the address
  // cannot be reused before the entry is removed.
  auto hold = std::make_shared<char>();
  _hiders[hold.get()].layers.push_back(layer);
  ShowUnhiddenLayers();
  // The bridge may go before the hold is released; the QPointer then turns the release into
  // nothing.
  return std::shared_ptr<void>(hold.get(), [hold, bridge = QPointer<KitBridge>(this)](void* hider) {
    if (bridge) bridge->StopHiding(hider);
  });
}

void KitBridge::StopHiding(const void* hider) {
  const auto hiding = _hiders.find(hider);
  if (hiding == _hiders.end()) return;
  disconnect(hiding->second.end);
  // The entry is erased before anything is shown, or IsHidden would still find the siblings in it.
  const auto siblings = std::move(hiding->second.siblings);
  _hiders.erase(hiding);
  for (const QPointer<QQuickItem>& sibling : siblings) {
    if (sibling && !IsHidden(sibling)) sibling->setVisible(true);
  }
  ShowUnhiddenLayers();
}

bool KitBridge::IsHidden(const QQuickItem* item) const {
  return std::ranges::any_of(_hiders, [item](const auto& hider) {
    return std::ranges::find(hider.second.siblings, item) != hider.second.siblings.end();
  });
}

void KitBridge::ShowUnhiddenLayers() {
  for (QQuickItem* layer : _layers) {
    if (!layer) continue;
    const bool hidden = std::ranges::any_of(_hiders, [layer](const auto& hider) {
      return std::ranges::find(hider.second.layers, layer) != hider.second.layers.end();
    });
    // Overrides whatever visibility other code has given the layer.
    layer->setVisible(!hidden);
  }
}

}  // namespace brenzo
