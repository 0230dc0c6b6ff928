#include "app/preschool/rewards/Animator.h"

#include "engine/core/Random.h"

namespace brenzo {
namespace {

constexpr double kBlinkSpeed = 3;
constexpr int kShortestPause = 3;
constexpr int kLongestPause = 6;

Routine Blink(Animator eyes, double delay) {
  co_await Seconds(delay);
  while (true) {
    eyes.Set("speed", kBlinkSpeed);
    eyes.Play("Base Layer.Blink");
    co_await Seconds(Random::Range(kShortestPause, kLongestPause + 1));
  }
}

}  // namespace

void Animator::Play(const QString& state) const {
  // By way of no state, so that the same one starts over.
  Set("playing", QString());
  Set("playing", state);
}

Routine Animator::KeepBlinking(double delay) const { return Blink(*this, delay); }

}  // namespace brenzo
