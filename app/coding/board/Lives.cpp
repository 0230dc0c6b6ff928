/*
 * Shows the hearts that a number of failed runs leaves, and plays the loss of one.
 */
#include "app/coding/board/Lives.h"

#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {
namespace {

constexpr double kSecondsBeforeFlight = 0.5;
constexpr double kFlightSeconds = 0.8;
constexpr double kShrinkSeconds = 0.4;

}  // namespace

void Lives::ShowLives(int failures) const {
  for (int index = 0; index < kCount; ++index) {
    // After 1 failure index 2 is lost, after 2 also index 1.
    Heart(index).Set("lost", index >= kCount - failures);
    Heart(index).SetScale(1);
  }
}

Routine Lives::LoseLife(int failures, Node character) const {
  // Needs 1 to kCount failures: the second gives index 1, which is Life2.
  const Node heart = Heart(kCount - failures);
  co_await Seconds(kSecondsBeforeFlight);
  Audio().Play("loosinglife");
  co_await character.MoveTo(character.PositionOver(heart), kFlightSeconds, Ease::Linear);
  character.Hide();
  co_await heart.ScaleTo(0, kShrinkSeconds, Ease::Linear);
  // Marks the heart as lost and restores the scale that the shrinking took to 0.
  ShowLives(failures);
}

}  // namespace brenzo
