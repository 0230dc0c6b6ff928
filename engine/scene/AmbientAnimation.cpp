#include "engine/scene/AmbientAnimation.h"

#include <cmath>

#include <QEasingCurve>

#include "engine/core/Loop.h"

namespace brenzo {
namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void AmbientAnimation::componentComplete() {
  _complete = true;
  if (_running) Start(Move());
}

void AmbientAnimation::SetRunning(bool running) {
  if (std::exchange(_running, running) == running) return;
  StopRoutines();
  if (running && _complete) Start(Move());
  Q_EMIT runningChanged();
}

double AmbientAnimation::ValueAt(double seconds) const {
  const double leg = std::max(_duration, 1) / 1000.0;
  const double legs = seconds / leg;
  double progress = legs - std::floor(legs);
  if (_backAndForth && static_cast<long long>(std::floor(legs)) % 2 == 1) progress = 1 - progress;
  const double eased = QEasingCurve(static_cast<QEasingCurve::Type>(_easing)).valueForProgress(progress);
  return _from + (_to - _from) * eased;
}

double AmbientAnimation::Clock() const { return _aboveCovers ? MainLoop().Now() : MainLoop().AmbientTime(); }

Routine AmbientAnimation::Move() {
  const double start = Clock();
  while (true) {
    _target.write(ValueAt(Clock() - start));
    if (!_aboveCovers) {
      co_await FrameAt(Pace::Ambient);
      continue;
    }
    // On the ambient frames all the same, so that it takes no frames of its own.
    const double now = MainLoop().Now();
    const double tick = std::floor(now / Loop::kAmbientFrameSeconds + kTimeTolerance) + 1;
    co_await Seconds(tick * Loop::kAmbientFrameSeconds - now);
  }
}

}  // namespace brenzo
