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

// Names an item by its type and the nearest name in its line.
QString Describe(const QQuickItem& item) {
  QString description = QString::fromLatin1(item.metaObject()->className());
  for (const QQuickItem* named = &item; named; named = named->parentItem()) {
    if (named->objectName().isEmpty()) continue;
    description += QString(named == &item ? " \"%1\"" : " in \"%1\"").arg(named->objectName());
    break;
  }
  return description;
}

// The pictures of a container that are drawn over its still picture, and whatever else is drawn there, which cannot
// wear the veil.
struct Gathering {
  const QQuickItem* veil;
  const QQuickItem* still;
  QSet<const QQuickItem*> drawnElsewhere;
  QSet<const QQuickItem*> drawnHere;
  std::vector<QPointer<PictureItem>> pictures;
  std::vector<QPointer<QQuickItem>> unveiled;

  // An item that is fully transparent, or inside one, draws nothing, but its pictures are veiled all the same, ready
  // for when it fades in.
  void Visit(QQuickItem& item, bool inItsPlace, bool drawn) {
    if (!item.isVisible() || &item == veil || &item == still || (inItsPlace && drawnElsewhere.contains(&item))) {
      return;
    }
    drawn = drawn && item.opacity() > 0;
    QQuickItem* source = SourceDrawnBy(item);
    if (auto* picture = qobject_cast<PictureItem*>(&item)) {
      pictures.emplace_back(picture);
    } else if (drawn && !source && item.flags().testFlag(QQuickItem::ItemHasContents)) {
      unveiled.emplace_back(&item);
    }
    // A source may hold the effect source that draws it.
    if (source && !drawnHere.contains(source)) {
      drawnHere.insert(source);
      Visit(*source, false, drawn);
    }
    for (QQuickItem* child : item.childItems()) Visit(*child, true, drawn);
  }
};

}  // namespace

PictureVeil::PictureVeil() {
  for (const auto change : {&PictureVeil::changed, &PictureVeil::inStillChanged}) {
    connect(this, change, this, [this] { FollowWindow(), Follow(false); });
  }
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
  QQuickItem::componentComplete();
  _container = parentItem();
  if (!_container) {
    Log::Fault("A veil belongs inside the item that it lies over");
    return;
  }
  connect(_container, &QQuickItem::windowChanged, this, &PictureVeil::FollowWindow);
  FollowWindow();
  Follow(false);
}

void PictureVeil::FollowWindow() {
  disconnect(_frames);
  QQuickWindow* window = _container ? _container->window() : nullptr;
  // Once a frame's animations have run, what moves in it has moved, and it is yet to be drawn.
  if (Worn() && window) _frames = connect(window, &QQuickWindow::afterAnimating, this, [this] { Follow(true); });
}

void PictureVeil::Follow(bool drawing) {
  std::vector<QPointer<PictureItem>> veiled;
  if (Worn()) {
    Gathering gathering{.veil = this, .still = _still};
    FindDrawnElsewhere(*_container, gathering.drawnElsewhere);
    for (QQuickItem* child : _container->childItems()) gathering.Visit(*child, true, true);
    veiled = std::move(gathering.pictures);
    if (drawing) Report(gathering.unveiled);
  }
  for (const QPointer<PictureItem>& picture : _veiled) {
    if (picture && std::find(veiled.begin(), veiled.end(), picture) == veiled.end()) picture->SetVeil(nullptr);
  }
  for (const QPointer<PictureItem>& picture : veiled) picture->SetVeil(this);
  _veiled = std::move(veiled);
}

void PictureVeil::Report(const std::vector<QPointer<QQuickItem>>& unveiled) {
  for (const QPointer<QQuickItem>& item : unveiled) {
    if (std::find(_reported.begin(), _reported.end(), item) != _reported.end()) continue;
    _reported.push_back(item);
    Log::Fault(Describe(*item) + " is drawn over the still picture unveiled: only a Picture wears the veil there");
  }
}

}  // namespace brenzo
