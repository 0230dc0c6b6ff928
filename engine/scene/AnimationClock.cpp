/*
 * Drives Qt's animations from the loop: each frame that begins advances them to the loop's time.
 */
#include "engine/scene/AnimationClock.h"

#include "engine/core/Loop.h"

namespace brenzo {

AnimationClock::AnimationClock() {
  install();
  _endless.setLoopCount(-1);
  _endless.start();
  MainLoop().FrameBegan.Subscribe(this, [this] { advance(); });
}

AnimationClock::~AnimationClock() {
  _endless.stop();
  uninstall();
}

// Milliseconds since start, so 1.25 s on the loop gives 1250.
qint64 AnimationClock::elapsed() const { return qRound64((MainLoop().Now() - _startTime) * 1000); }

void AnimationClock::start() {
  _startTime = MainLoop().Now();
  QAnimationDriver::start();
}

}  // namespace brenzo
