/*
 * Turns clock time into eased progress, one call per frame of the chosen pace. Progress comes from
 * the time since the start and not from a count of frames, so a late frame doesn't stretch the
 * motion.
 */
#include "engine/core/Tween.h"

#include <QEasingCurve>

#include "engine/core/Loop.h"

namespace brenzo {
namespace {

QEasingCurve CurveOf(Ease ease) {
  using enum QEasingCurve::Type;
  // Indexed by Ease, so both lists must keep the same order.
  constexpr QEasingCurve::Type kCurves[] = {Linear,  InQuad,    OutQuad,    InOutQuad, OutCubic, InOutSine, InBack,
                                            OutBack, OutBounce, OutElastic, OutSine,   OutCirc,  InOutBack};
  return kCurves[static_cast<int>(ease)];
}

}  // namespace

Routine Tween(double seconds, Ease ease, std::function<void(double)> apply, Pace pace) {
  const QEasingCurve curve = CurveOf(ease);
  // Ambient motion goes on where it stood still.
  const auto now = [pace] { return pace == Pace::Ambient ? MainLoop().AmbientTime() : MainLoop().Now(); };
  const double start = now();
  // With zero or negative seconds the body never runs, which also avoids dividing by zero.
  for (double elapsed = 0; elapsed < seconds; elapsed = now() - start) {
    apply(curve.valueForProgress(elapsed / seconds));
    co_await FrameAt(pace);
  }
  // Frames seldom land on the end: a tween of 0.5 s with frames at 0.49 and 0.51 gets its 1 here.
  apply(1);
}

Routine TweenBackAndForth(double seconds, Ease ease, std::function<void(double)> apply) {
  // The reference stays valid because `apply` lives in this coroutine's frame, which outlasts the
  // tweens it awaits.
  const std::function<void(double)> backwards = [&apply](double progress) { apply(1 - progress); };
  // At zero seconds neither tween would wait, and the loop would never give control back.
  while (seconds > 0) {
    co_await Tween(seconds, ease, apply, Pace::Ambient);
    co_await Tween(seconds, ease, backwards, Pace::Ambient);
  }
}

}  // namespace brenzo
