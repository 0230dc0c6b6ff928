/*
 * Counts a flower's petals up to a number aloud, then leaves the eyes blinking. StartCount and
 * ResetPetals first stop whatever routine is running, so two counts never write petalsShown at
 * once. The count's last number goes to CloseCount, which speaks it, reports it and hands over to
 * the reward system.
 */
#include "app/preschool/rewards/FlowerManager.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/preschool/BrenzoQuestionsToddler.h"
#include "app/preschool/BrenzoRewardSystemToddler.h"
#include "app/preschool/decorations/Decorations.h"
#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {
namespace {

constexpr double kWaitTime = 1;
constexpr char kLookAhead[] = "Base Layer.Look";

void CloseCount(const QString& number) {
  Audio().PlayVoiceOver(BrenzoQuestionsToddler::GetTraingCharMainAudioClipName(number));
  BrenzoQuestionsToddler::SendEvents(number, Frame().ToddlerSubSubject, EventName::PreschoolNumSelScreen_Rew_Num);
  BrenzoRewardSystemToddler::ReturnAfterReward();
}

}  // namespace

FlowerManager::FlowerManager(const Node& parent) : Component("app/preschool/rewards/FlowerManager.qml", parent) {
  Create<Leaves>(Find("Leaves"));
  Create<PetalsRotate>(Find("Petals"));
}

void FlowerManager::StartCount(int number) {
  StopRoutines();
  Root().Set("countingTo", number);
  _head.Play("Base Layer.Happy");
  Start(Count(number));
}

void FlowerManager::ResetPetals() {
  StopRoutines();
  Root().Set("petalsShown", 0);
  Root().Set("countingTo", 0);
  _introParticles.Hide();
  _eyes.Play(kLookAhead);
}

// For 3, petals 1 and 2 play Number_count_01 and Number_count_02, and petal 3 goes to CloseCount
// with "3". For 0 the loop still runs once, and since 1 < 0 is false it closes at once with "0".
Routine FlowerManager::Count(int countingTo) {
  for (int petal = 1; petal <= std::max(1, countingTo); ++petal) {
    co_await Seconds(kWaitTime);
    if (petal > Root().Get("petalCount").toInt()) co_return;
    Root().Set("petalsShown", petal);
    if (petal < countingTo) {
      Audio().PlayVoiceOver("Number_count_" + QString::number(petal).rightJustified(2, '0'));
    } else {
      CloseCount(QString::number(countingTo));
    }
    // The eyes have a state for each petal, such as "Base Layer.Look_2" for the second.
    _eyes.Play(QString("%1_%2").arg(kLookAhead).arg(petal));
  }
  co_await Seconds(kWaitTime);
  _eyes.Play(kLookAhead);
  co_await _eyes.KeepBlinking(kWaitTime);
}

}  // namespace brenzo
