/*
 * Plays the reward for a number: after a pause the shape shrinks and slides aside, and then the
 * flower appears and counts. The flower runs its count in its own routines, so hiding the reward
 * has to stop both components.
 */
#include "app/preschool/rewards/NumberFinishAnim.h"

#include "app/preschool/decorations/Decorations.h"
#include "app/preschool/rewards/FlowerManager.h"

namespace brenzo {
namespace {

constexpr double kPauseSeconds = 2;
constexpr double kMoveSeconds = 2;
constexpr double kFinalScale = 0.7;
constexpr FlowerTransAnim::Flight kEntrance{.startPosition = {0, -200}, .endPosition = {}, .animationTime = 0.8};

}  // namespace

NumberFinishAnim::NumberFinishAnim(const Node& parent)
    : Component("app/preschool/rewards/NumberFinishAnim.qml", parent),
      _flowerManager(Create<FlowerManager>(Find("FlowerPlace"))) {
  Create<FlowerTransAnim>(_flowerManager->Root(), kEntrance);
}

void NumberFinishAnim::HideAnim() {
  _flowerManager->ResetPetals();
  _flowerManager->Root().Hide();
  StopRoutines();
}

Routine NumberFinishAnim::Reward(Node shape, int number) {
  co_await Seconds(kPauseSeconds);
  shape.SetPosition(shape.PositionOver(Find("InitNumberPos")));
  const QPointF aside = shape.PositionOver(Find("FinalNumberPos"));
  // Started but not awaited, so that the shape shrinks while it moves. Both take kMoveSeconds, so
  // the flower appears once the two are done.
  Start(shape.ScaleTo(kFinalScale, kMoveSeconds, Ease::Linear));
  co_await shape.MoveTo(aside, kMoveSeconds, Ease::Linear);
  _flowerManager->Root().Show();
  _flowerManager->PlayIntroParticles();
  _flowerManager->StartCount(number);
}

}  // namespace brenzo
