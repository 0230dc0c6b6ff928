/*
 * Prepares and shows two separate rating prompts: the app's own dialog and Android's in-app
 * review. Each has a setup step that must come before its show step. The dialog's settings and the
 * review manager stay empty until then, which is how the show steps tell that they are too early.
 */
#include "app/home/rating/RatingPrompts.h"

#include "app/home/rating/AndroidInAppRating.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/runtime/Environment.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

bool IsAndroid() { return ThisDevice().Facts().platform == Platform::Android; }

}  // namespace

void RatingPrompts::SetupRateMe() {
  // useIosReview keeps its default of true, so on iOS a due prompt becomes the platform's review.
  _dialog = RatePromptSettings{
      .minSessionCount = AndroidInAppRating::MinimumSessions(),
      .postponeCooldownSeconds = Sdk().GetIntValueFromDynamicJson("Generic", "Rating", "Generic_Rating_cooldown"),
      .title = Localise("Generic_Rating_Header"),
      .message = Localise("Generic_Rating_Body"),
      .rateButtonTitle = Localise("Generic_Generic_KEY_RATE"),
      .postponeButtonTitle = Localise("Generic_Generic_KEY_LATER"),
      .storeUrl =
          RatePromptDialog::StoreUrl(Setting("AppIdiOS").toString(), Setting("BrenzoBundleIdAndroid").toString()),
  };
  // Each call adds a session to the stored count, so a repeated setup in one run brings the prompt
  // closer.
  RatePromptDialog::CountSession();
}

void RatingPrompts::ShowRateDialogue() const {
  Log::Info("ShowRateDialogue");
  if (_dialog) RatePromptDialog::ShowIfDue(*_dialog);
}

void RatingPrompts::SetupRateMeAndroid() {
  if (!IsAndroid()) return;
  Log::Info("SetupRateMeAndroid");
  // A repeated setup replaces the manager, and with it any review information already obtained.
  _androidReviewManager.emplace().RequestReviewInfoObject([] { Log::Info("RequestReviewSuccess"); },
                                                          [] { Log::Info("RequestReviewError"); });
}

void RatingPrompts::ShowRateMeAndroid() {
  if (!IsAndroid()) return;
  Log::Info("ShowRateMeAndroid");
  const auto onError = [] { Log::Info("LaunchReviewError"); };
  // Without a setup there is no manager to launch, and this ends like a failed launch.
  if (!_androidReviewManager) return onError();
  _androidReviewManager->LaunchTheInAppReviewFlow(
      [] {
        AndroidInAppRating().AndroidRatingReviewDone();
        Log::Info("LaunchReviewSuccess");
      },
      onError);
}

RatingPrompts& Ratings() { return PerRun<RatingPrompts>(); }

}  // namespace brenzo
