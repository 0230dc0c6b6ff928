/*
 * Runs the small movements of the preschool screens as routines over position, rotation and scale.
 * The free functions hand a routine back to the caller, who starts or awaits it. The Play
 * overrides are started by Decoration when their object is shown and stopped when it is hidden,
 * which is also what ends the endless loops of Leaves and Follow. Several set a start pose first,
 * so that a replay doesn't begin where the last one ended.
 */
#include "app/preschool/decorations/Decorations.h"

#include <cmath>

#include <QtMath>

#include "engine/core/Random.h"

namespace brenzo {
namespace preschool {

Routine SlideIn(Node text) {
  constexpr double kSeconds = 1;
  constexpr QPointF kStart{65 * kWorldUnit, 0};
  // There is no co_await here, so the jump to x = 65 * 20 = 1300 happens in the call itself,
  // before the returned routine is started.
  text.SetPosition(kStart);
  return text.MoveTo({}, kSeconds, Ease::OutSine);
}

Routine Spin(Node object) {
  constexpr double kSeconds = 1;
  constexpr double kDegrees = 720;
  return Tween(kSeconds, Ease::InOutSine, [object](double progress) { object.SetRotation(kDegrees * progress); });
}

Routine GrowElastically(Node object, double scale) {
  constexpr double kSeconds = 5;
  co_await object.ScaleTo(scale, kSeconds, Ease::OutElastic);
}

// The owner is kept by reference across the waits, so it must outlive the routine. The spin is
// started and not awaited, so it fills the first second of the five-second growth; the whole takes
// 2 + 5 = 7 seconds.
Routine BounceAndGrow(Owner& owner, Node object, QPointF position, double scale) {
  constexpr double kBounceSeconds = 2;
  co_await object.MoveTo(position, kBounceSeconds, Ease::OutBounce);
  owner.Start(Spin(object));
  co_await GrowElastically(object, scale);
}

}  // namespace preschool

Routine Leaves::Play() {
  // Per cent of their drawn size.
  constexpr double kScaleStart = 80;
  constexpr double kBreathSeconds = 2;
  constexpr double kSwayDegrees = 5;
  constexpr double kSlowSway = 0.6;
  constexpr double kQuickSway = 0.5;
  constexpr int kLongestRest = 3;

  // Started on its own, because the loop below never ends. The scale goes between 1 and 0.8;
  // halfway it is 0.9.
  Start(TweenBackAndForth(kBreathSeconds, Ease::InOutSine,
                          [this](double progress) { Root().SetScale(std::lerp(1, kScaleStart / 100, progress)); }));
  const std::array leaves{Find("Leaf_2"), Find("Leaf_3"), Find("Leaf_4")};
  for (bool poseOne = true;; poseOne = !poseOne) {
    const double degrees = poseOne ? kSwayDegrees : -kSwayDegrees;
    Start(leaves[0].RotateTo(-degrees, kSlowSway, Ease::OutBounce));
    Start(leaves[1].RotateTo(degrees, kQuickSway, Ease::OutBounce));
    Start(leaves[2].RotateTo(-kSwayDegrees, poseOne ? kSlowSway : kQuickSway, Ease::OutBounce));
    // The shortest rest, 1 second, is longer than the slowest sway of 0.6, so each pose is reached
    // before the next begins.
    co_await Seconds(Random::Range(1, kLongestRest + 1));
  }
}

Routine PetalsRotate::Play() {
  constexpr double kLoopDegrees = 10;
  constexpr double kAnimationTime = 0.5;
  constexpr double kDelay = 1;
  constexpr int kSwings = 2;

  Root().SetRotation(0);
  co_await Seconds(kDelay);
  for (int swing = 0; swing < kSwings; ++swing) {
    co_await Root().RotateTo(kLoopDegrees, kAnimationTime);
    co_await Root().RotateTo(0, kAnimationTime);
  }
}

Routine FlowerTransAnim::Play() {
  Root().SetPosition(_flight.startPosition);
  co_await Seconds(_flight.delayedStart);
  co_await Root().MoveTo(_flight.endPosition, _flight.animationTime, Ease::OutBounce);
}

Routine ButterflyTween::Play() {
  constexpr double kSeconds = 3;
  constexpr double kPerch = 22 * preschool::kWorldUnit;
  Root().SetPosition(_start);
  // Only x changes, to 22 * 20 = 440; the butterfly keeps the height it started at.
  return Root().MoveTo({kPerch, _start.y()}, kSeconds, Ease::OutCirc);
}

QPointF Route::PointAt(double t) const {
  const double rest = 1 - t;
  // The four weights add up to 1. At t = 0 the result is the first point, at t = 1 the last, and
  // at 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so the middle points pull the curve without
  // lying on it.
  return rest * rest * rest * controlPoints[0] + 3 * t * rest * rest * controlPoints[1] +
         3 * t * t * rest * controlPoints[2] + t * t * t * controlPoints[3];
}

Routine Follow::Play() {
  constexpr double kSecondsPerRoute = 4;
  // With no routes the routine ends at once; an endless loop would have nothing to wait for and
  // would never give control back.
  while (!_routes.empty()) {
    for (const Route& route : _routes) {
      const std::function<void(double)> fly = [this, &route](double t) { FlyTo(route.PointAt(t)); };
      // Each route takes the same 4 seconds, so a longer one is flown faster.
      co_await Tween(kSecondsPerRoute, Ease::Linear, fly, Pace::Ambient);
    }
  }
}

void Follow::FlyTo(QPointF point) const {
  const QPointF step = point - Root().Position();
  // The step is measured from the old position, so the turn must come before the move. A step of
  // (0, 10) gives 0 degrees and one of (10, 0) gives -90. A step of zero has no direction, and the
  // last heading stays.
  if (!step.isNull()) Root().SetRotation(-qRadiansToDegrees(std::atan2(step.x(), step.y())));
  Root().SetPosition(point);
}

ButtonScaleEffect::ButtonScaleEffect(const Button& button) : Component(button) {
  button.On("downChanged", this, [this] {
    // The signal comes for the release too, and only the press should squash.
    if (!Root().Get("down").toBool()) return;
    // Ends a squash still under way, so that quick taps don't have two routines scaling the
    // button. The last step goes to 1, so it still comes to rest at full size.
    StopRoutines();
    Start(Squash());
  });
}

Routine ButtonScaleEffect::Squash() {
  constexpr double kStepSeconds = 0.07;
  static constexpr std::array kScales{0.9, 1.1, 1.0};
  for (const double scale : kScales) co_await Root().ScaleTo(scale, kStepSeconds);
}

}  // namespace brenzo
