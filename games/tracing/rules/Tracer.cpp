#include "games/tracing/rules/Tracer.h"

#include <algorithm>
#include <cmath>

#include <QLineF>

namespace brenzo::tracing {
namespace {

// All in the shape's units, of which a letter is 100 high.
constexpr double kPickUpDistance = 15;
constexpr double kStrayDistance = 18;
// How far along the stroke the finger may be from the pen: enough to cut a corner.
constexpr int kReach = 30;
// A finger that strays before it has come this far was only crossing the path.
constexpr int kShortestRun = 36;
constexpr int kEndSlack = 5;
// The cosine of the widest angle to the path at which the finger still pulls.
constexpr double kLeastAlignment = 0.35;

double Distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }

}  // namespace

void Tracer::Press(QPointF finger) {
  _finger = finger;
  if (!IsComplete()) TryToPickUp(finger);
}

void Tracer::Move(QPointF finger) {
  if (!_finger) return;
  // A fast hand reports few points, so the way between them is walked a unit at a time.
  const QLineF way(*std::exchange(_finger, finger), finger);
  const int steps = static_cast<int>(std::ceil(way.length()));
  for (int step = 1; step <= steps && !IsComplete(); ++step) {
    Follow(way.pointAt(static_cast<double>(step) / steps), (way.p2() - way.p1()) / way.length());
  }
}

void Tracer::Lift() {
  _finger.reset();
  _pickedUpAt.reset();
}

void Tracer::Follow(QPointF finger, QPointF movement) {
  if (!IsOnPath()) return TryToPickUp(finger);
  const Stroke& stroke = CurrentStroke();
  const int nearest = NearestPoint(finger);
  if (Distance(finger, stroke[nearest]) > kStrayDistance) {
    if (_progress - *_pickedUpAt < kShortestRun) _progress = *_pickedUpAt;
    return _pickedUpAt.reset();
  }
  if (nearest <= _progress || QPointF::dotProduct(movement, DirectionAt(stroke, nearest)) < kLeastAlignment) return;
  _progress = nearest;
  if (_progress + kEndSlack < std::ssize(stroke)) return;
  ++_stroke;
  _progress = 0;
  _pickedUpAt.reset();
}

void Tracer::TryToPickUp(QPointF finger) {
  if (Distance(finger, CurrentStroke()[_progress]) <= kPickUpDistance) _pickedUpAt = _progress;
}

int Tracer::NearestPoint(QPointF finger) const {
  const Stroke& stroke = CurrentStroke();
  const auto first = stroke.begin() + std::max(0, _progress - kReach);
  const auto last = stroke.begin() + std::min<std::ptrdiff_t>(std::ssize(stroke), _progress + kReach);
  const auto nearest =
      std::ranges::min_element(first, last, {}, [&](QPointF point) { return Distance(finger, point); });
  return static_cast<int>(nearest - stroke.begin());
}

}  // namespace brenzo::tracing
