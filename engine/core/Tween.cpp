#include "engine/core/Tween.h"

#include <QEasingCurve>

#include "engine/core/Loop.h"

namespace brenzo {
namespace {

QEasingCurve CurveOf(Ease ease) {
  using enum QEasingCurve::Type;
  constexpr QEasingCurve::Type kCurves[] = {Linear,  InQuad,    OutQuad,    InOutQuad, OutCubic, InOutSine, InBack,
                                            OutBack, OutBounce, OutElastic, OutSine,   OutCirc,  InOutBack};
  return kCurves[static_cast<int>(ease)];
}

}  // namespace

Routine Tween(double seconds, Ease ease, std::function<void(double)> apply) {
  const QEasingCurve curve = CurveOf(ease);
  const double start = MainLoop().Now();
  for (double elapsed = 0; elapsed < seconds; elapsed = MainLoop().Now() - start) {
    apply(curve.valueForProgress(elapsed / seconds));
    co_await NextFrame();
  }
  apply(1);
}

Routine TweenBackAndForth(double seconds, Ease ease, std::function<void(double)> apply) {
  const std::function<void(double)> backwards = [&apply](double progress) { apply(1 - progress); };
  while (seconds > 0) {
    co_await Tween(seconds, ease, apply);
    co_await Tween(seconds, ease, backwards);
  }
}

}  // namespace brenzo
