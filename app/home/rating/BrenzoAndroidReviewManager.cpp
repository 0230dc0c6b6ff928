/*
 * Wraps the store review in two steps, request and then launch, linked by a flag that the request
 * sets.
 */
#include "app/home/rating/BrenzoAndroidReviewManager.h"

#include "engine/device/Device.h"

namespace brenzo {

void BrenzoAndroidReviewManager::RequestReviewInfoObject(Action onSuccess, Action onError) {
  ThisDevice().RequestReviewInfo().Then(this, [=, this](bool worked) {
    _hasReviewInfo = worked;
    (worked ? onSuccess : onError)();
  });
}

void BrenzoAndroidReviewManager::LaunchTheInAppReviewFlow(Action onSuccess, Action onError) {
  // Uses up the flag, so each launch needs a new successful request; without one, onError runs at
  // once.
  if (!std::exchange(_hasReviewInfo, false)) return onError();
  ThisDevice().LaunchReview().Then(this, [=](bool worked) { (worked ? onSuccess : onError)(); });
}

}  // namespace brenzo
