#pragma once

#include <QColor>
#include <QQuickPaintedItem>

#include "games/tracing/rules/Tracer.h"

namespace brenzo::tracing {

// Draws a shape as a road that fills up, with a dot and arrows on the stroke whose turn it is.
class ShapeCanvas : public QQuickPaintedItem {
 public:
  // In the shape's units.
  static constexpr double kRoadWidth = 18;

  // Fills `board`, a Board.qml, and takes its colours from it. `toBoard` places the shape there.
  ShapeCanvas(QQuickItem* board, Tracer tracer, const QTransform& toBoard);

  void Show(const Tracer& tracer);
  void paint(QPainter* painter) override;

 private:
  void PaintGuide(QPainter& painter) const;
  QColor Color(const char* name) const { return parentItem()->property(name).value<QColor>(); }

  Tracer _tracer;
  QTransform _toBoard;
};

}  // namespace brenzo::tracing
