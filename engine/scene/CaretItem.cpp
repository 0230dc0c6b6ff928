#include "engine/scene/CaretItem.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QStyleHints>

#include "engine/scene/PixelGrid.h"
#include "engine/scene/WholePixels.h"

namespace brenzo {

CaretItem::CaretItem() {
  setFlag(ItemHasContents);
  connect(this, &CaretItem::lookChanged, this, &QQuickItem::update);
  connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, &CaretItem::Restart);
}

void CaretItem::SetBlinking(bool blinking) {
  if (std::exchange(_blinking, blinking) == blinking) return;
  Restart();
  Q_EMIT blinkingChanged();
}

void CaretItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // The field moves the caret to each new place, where it shows at once, as one types.
  Restart();
}

void CaretItem::Restart() {
  StopRoutines();
  if (_blinking) {
    Start(Blink());
  } else {
    Light(false);
  }
}

Routine CaretItem::Blink() {
  while (true) {
    Light(true);
    const double half = QGuiApplication::styleHints()->cursorFlashTime() / 2000.0;
    // A platform that does not blink its caret keeps it lit.
    if (half <= 0) co_return;
    co_await Seconds(half);
    Light(false);
    co_await Seconds(half);
  }
}

void CaretItem::Light(bool lit) {
  _lit = lit;
  // Also when it stays lit: drawn anew, it lies on whole pixels again after its field has moved.
  update();
}

QRectF CaretItem::SnappedBar() const {
  const QSizeF ratio = PixelGrid::RatioOf(*window());
  const QPointF origin = mapToScene({0, 0});
  const QPointF foot = mapToScene({0, height()});
  const double pixelsPerUnit = (mapToScene({1, 0}).x() - origin.x()) * ratio.width();
  if (pixelsPerUnit <= 0) return {};
  const PixelSpan across =
      PixelsMoved(origin.x() * ratio.width(), origin.x() * ratio.width() + _thickness * pixelsPerUnit);
  const PixelSpan down = PixelsNearest(origin.y() * ratio.height(), foot.y() * ratio.height());
  const QPointF topLeft = mapFromScene(QPointF(across.from / ratio.width(), down.from / ratio.height()));
  const QPointF bottomRight = mapFromScene(QPointF(across.to / ratio.width(), down.to / ratio.height()));
  return QRectF(topLeft, bottomRight);
}

QSGNode* CaretItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  const QRectF bar = _lit && height() > 0 ? SnappedBar() : QRectF();
  if (bar.isEmpty()) {
    delete oldNode;
    return nullptr;
  }
  auto* node = static_cast<QSGRectangleNode*>(oldNode);
  if (!node) node = window()->createRectangleNode();
  node->setColor(_color);
  node->setRect(bar);
  return node;
}

}  // namespace brenzo
