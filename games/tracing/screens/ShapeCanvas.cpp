/*
 * Paints a shape in layers from back to front: a kerb shifted down as a lower edge, the kerb
 * itself, the road, the ink over what has been traced, and the guide on top. Show swaps in a new
 * copy of the tracer and asks for a repaint, and paint works from that copy alone. All sizes and
 * points are in the shape's units, because paint applies the board's transform before it draws.
 */
#include "games/tracing/screens/ShapeCanvas.h"

#include <QPainter>

namespace brenzo::tracing {
namespace {

constexpr double kKerbWidth = 1.3;
constexpr QPointF kLowerEdge{0, 1.6};
constexpr double kStartDotRadius = 12;
// Counted in points of the stroke, whereas the sizes around it are lengths.
constexpr int kArrowSpacing = 15;
constexpr double kArrowSize = 3;
constexpr double kArrowLine = 2;
constexpr double kEndDotRadius = 3.5;

QPen RoundPen(const QColor& color, double width) { return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin}; }

// The shift is undone at the end, so one call's offset does not leak into the next. A stroke with
// fewer than two points leaves no mark.
void PaintStrokes(QPainter& painter, const std::vector<Stroke>& strokes, const QPen& pen, QPointF offset = {}) {
  painter.setPen(pen);
  painter.translate(offset);
  for (const Stroke& stroke : strokes) painter.drawPolyline(stroke.data(), static_cast<int>(stroke.size()));
  painter.translate(-offset);
}

}  // namespace

ShapeCanvas::ShapeCanvas(QQuickItem* board, Tracer tracer, const QTransform& toBoard)
    : QQuickPaintedItem(board), _tracer(std::move(tracer)), _toBoard(toBoard) {
  setSize(board->size());
  // A child with a negative z is drawn beneath its parent's own content.
  setZ(-1);
  setAntialiasing(true);
  setMipmap(true);
}

void ShapeCanvas::Show(const Tracer& tracer) {
  _tracer = tracer;
  update();
}

void ShapeCanvas::paint(QPainter* painter) {
  // Passing true combines the board's transform with the one that the painter already has, instead
  // of replacing it.
  painter->setTransform(_toBoard, true);
  const std::vector<Stroke>& strokes = _tracer.TracedShape().strokes;
  // Strokes before the current one are inked whole. With StrokeIndex 2 and Progress 30, these are
  // strokes 0 and 1, and the first 30 points of stroke 2 join them below.
  std::vector<Stroke> traced(strokes.begin(), strokes.begin() + _tracer.StrokeIndex());

  // 18 + 2 * 1.3 = 20.6, so once the road is painted over it, 1.3 of the kerb shows on either
  // side.
  const QPen kerb = RoundPen(Color(_tracer.IsComplete() ? "inkEdgeColor" : "kerbColor"), kRoadWidth + 2 * kKerbWidth);
  PaintStrokes(*painter, strokes, kerb, kLowerEdge);
  PaintStrokes(*painter, strokes, kerb);
  PaintStrokes(*painter, strokes, RoundPen(Color("roadColor"), kRoadWidth));
  if (!_tracer.IsComplete()) {
    const Stroke& stroke = _tracer.CurrentStroke();
    traced.emplace_back(stroke.begin(), stroke.begin() + _tracer.Progress());
  }
  PaintStrokes(*painter, traced, RoundPen(Color("inkColor"), kRoadWidth));
  if (!_tracer.IsComplete()) PaintGuide(*painter);
}

void ShapeCanvas::PaintGuide(QPainter& painter) const {
  const Stroke& stroke = _tracer.CurrentStroke();
  painter.setPen(RoundPen(Color("arrowColor"), kArrowLine));
  // Counted from the end, so that they stay where they are while the pen moves.
  for (int i = static_cast<int>(stroke.size()) - kArrowSpacing; i > _tracer.Progress(); i -= kArrowSpacing) {
    // For a direction of (1, 0), ahead is (1.5, 0) and aside is (0, 3): an arrowhead 3 long and 6
    // wide, centred on the point.
    const QPointF ahead = DirectionAt(stroke, i) * kArrowSize / 2;
    const QPointF aside = 2 * QPointF(-ahead.y(), ahead.x());
    painter.drawPolyline(QPolygonF({stroke[i] - ahead + aside, stroke[i] + ahead, stroke[i] - ahead - aside}));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Color("arrowColor"));
  painter.drawEllipse(stroke.back(), kEndDotRadius, kEndDotRadius);
  // The large dot marks the point reached so far, and shows only while the tracer is off the path.
  if (_tracer.IsOnPath()) return;
  painter.setBrush(Color("startColor"));
  painter.drawEllipse(stroke[_tracer.Progress()], kStartDotRadius, kStartDotRadius);
}

}  // namespace brenzo::tracing
