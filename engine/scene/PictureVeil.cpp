#include "engine/scene/PictureVeil.h"

#include <algorithm>

#include <QQuickWindow>
#include <QSet>

#include "engine/core/Log.h"
#include "engine/scene/PictureItem.h"

namespace brenzo {
namespace {

// An effect source that hides its source item draws that item in its own place instead.
QQuickItem* SourceDrawnBy(const QQuickItem& item) {
  if (!item.inherits("QQuickShaderEffectSource") || !item.isVisible() || !item.property("hideSource").toBool()) {
    return nullptr;
  }
  return item.property("sourceItem").value<QQuickItem*>();
}

void FindDrawnElsewhere(const QQuickItem& item, QSet<const QQuickItem*>& sources) {
  for (const QQuickItem* child : item.childItems()) {
    if (!child->isVisible()) continue;
    if (const QQuickItem* source = SourceDrawnBy(*child)) sources.insert(source);
    FindDrawnElsewhere(*child, sources);
  }
}

// The pictures of a container that are drawn over its still picture.
struct Gathering {
  const QQuickItem* still;
  QSet<const QQuickItem*> drawnElsewhere;
  QSet<const QQuickItem*> drawnHere;
  std::vector<QPointer<PictureItem>> pictures;

  void Visit(QQuickItem& item, bool inItsPlace) {
    if (!item.isVisible() || &item == still || (inItsPlace && drawnElsewhere.contains(&item))) return;
    if (auto* picture = qobject_cast<PictureItem*>(&item)) pictures.emplace_back(picture);
    QQuickItem* source = SourceDrawnBy(item);
    // A source may hold the effect source that draws it.
    if (source && !drawnHere.contains(source)) {
      drawnHere.insert(source);
      Visit(*source, false);
    }
    for (QQuickItem* child : item.childItems()) Visit(*child, true);
  }
};

}  // namespace

PictureVeil::PictureVeil() {
  connect(this, &PictureVeil::changed, this, [this] { FollowWindow(), Follow(); });
}

PictureVeil::~PictureVeil() {
  for (const QPointer<PictureItem>& picture : _veiled) {
    if (picture) picture->SetVeil(nullptr);
  }
}

QColor PictureVeil::ShadeOf(const PictureItem& picture) const {
  if (!_container || !_container->isAncestorOf(&picture)) return Qt::transparent;
  const QPointF middle = picture.mapToItem(_container, picture.boundingRect().center());
  const bool inHole = middle.x() >= _hole.left() && middle.x() < _hole.right() && middle.y() >= _hole.top() &&
                      middle.y() < _hole.bottom();
  return inHole ? QColor(Qt::transparent) : _colour;
}

void PictureVeil::componentComplete() {
  _container = qobject_cast<QQuickItem*>(parent());
  if (!_container) {
    Log::Fault("A veil belongs inside the item that it lies over");
    return;
  }
  connect(_container, &QQuickItem::windowChanged, this, &PictureVeil::FollowWindow);
  FollowWindow();
  Follow();
}

void PictureVeil::FollowWindow() {
  disconnect(_frames);
  QQuickWindow* window = _container ? _container->window() : nullptr;
  // Once a frame's animations have run, what moves in it has moved, and it is yet to be drawn.
  if (_shown && window) _frames = connect(window, &QQuickWindow::afterAnimating, this, &PictureVeil::Follow);
}

void PictureVeil::Follow() {
  std::vector<QPointer<PictureItem>> veiled;
  if (_shown && _container) {
    Gathering gathering{.still = _still};
    FindDrawnElsewhere(*_container, gathering.drawnElsewhere);
    for (QQuickItem* child : _container->childItems()) gathering.Visit(*child, true);
    veiled = std::move(gathering.pictures);
  }
  for (const QPointer<PictureItem>& picture : _veiled) {
    if (picture && std::find(veiled.begin(), veiled.end(), picture) == veiled.end()) picture->SetVeil(nullptr);
  }
  for (const QPointer<PictureItem>& picture : veiled) picture->SetVeil(this);
  _veiled = std::move(veiled);
}

}  // namespace brenzo
