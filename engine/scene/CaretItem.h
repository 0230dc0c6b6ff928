#pragma once

#include <QColor>
#include <QQuickItem>

#include "engine/core/Owner.h"

namespace brenzo {

// The text caret of the kit's fields. Where a design unit is a fraction of a pixel, a caret one unit wide falls
// between the pixels at some places and vanishes there; this one is at least `thickness` units and one device pixel
// wide, lies on whole device pixels, and so looks the same at every place. While `blinking` it blinks at the
// platform's pace on the engine's clock, starting lit wherever it moves; otherwise it is hidden.
class CaretItem : public QQuickItem, private Owner {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
  Q_PROPERTY(double thickness MEMBER _thickness NOTIFY lookChanged)
  Q_PROPERTY(bool blinking READ IsBlinking WRITE SetBlinking NOTIFY blinkingChanged)

 public:
  CaretItem();

  bool IsBlinking() const { return _blinking; }
  void SetBlinking(bool blinking);

 Q_SIGNALS:
  void lookChanged();
  void blinkingChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

 private:
  void Restart();
  Routine Blink();
  void Light(bool lit);
  // The bar in the item's units, its edges on whole device pixels, from the item's left edge on, as a caret is drawn
  // after the letter before it.
  QRectF SnappedBar() const;

  QColor _color = Qt::black;
  double _thickness = 1;
  bool _blinking = false;
  bool _lit = false;
};

}  // namespace brenzo
