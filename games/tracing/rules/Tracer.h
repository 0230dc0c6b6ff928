#pragma once

#include "games/tracing/rules/Shape.h"

namespace brenzo::tracing {

// Follows a finger over a shape. The finger picks the pen up where it lies and pulls it along the stroke, and only
// forwards. It may wobble, hurry, and lift to go on later.
class Tracer {
 public:
  explicit Tracer(Shape shape) : _shape(std::move(shape)) {}

  // In the shape's units.
  void Press(QPointF finger);
  void Move(QPointF finger);
  void Lift();

  const Shape& TracedShape() const { return _shape; }
  bool IsComplete() const { return _stroke == std::ssize(_shape.strokes); }
  // The finger is down and has the pen.
  bool IsOnPath() const { return _pickedUpAt.has_value(); }
  // The strokes before this one are done.
  int StrokeIndex() const { return _stroke; }
  // The point of that stroke that the pen has reached.
  int Progress() const { return _progress; }
  // Not for a complete shape.
  const Stroke& CurrentStroke() const { return _shape.strokes[_stroke]; }

 private:
  void Follow(QPointF finger, QPointF movement);
  void TryToPickUp(QPointF finger);
  int NearestPoint(QPointF finger) const;

  Shape _shape;
  int _stroke = 0;
  int _progress = 0;
  std::optional<QPointF> _finger;
  std::optional<int> _pickedUpAt;
};

}  // namespace brenzo::tracing
