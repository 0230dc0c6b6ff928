#pragma once

#include <optional>

#include "app/home/rating/BrenzoAndroidReviewManager.h"
#include "app/home/rating/RatePromptDialog.h"

namespace brenzo {

// The two ways of asking for a store rating. Start-up sets both up once the server-driven texts are there; until then
// neither shows.
class RatingPrompts {
 public:
  void SetupRateMe();
  void ShowRateDialogue() const;

  // These do nothing on other platforms.
  void SetupRateMeAndroid();
  void ShowRateMeAndroid();

 private:
  std::optional<RatePromptSettings> _dialog;
  std::optional<BrenzoAndroidReviewManager> _androidReviewManager;
};

RatingPrompts& Ratings();

}  // namespace brenzo
