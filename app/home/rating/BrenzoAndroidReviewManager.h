#pragma once

#include <functional>

#include "engine/core/Owner.h"

namespace brenzo {

// The two steps of the store's in-app review.
class BrenzoAndroidReviewManager : private Owner {
 public:
  using Action = std::function<void()>;

  void RequestReviewInfoObject(Action onSuccess, Action onError);
  // Uses up the review information; without any, it fails.
  void LaunchTheInAppReviewFlow(Action onSuccess, Action onError);

 private:
  bool _hasReviewInfo = false;
};

}  // namespace brenzo
