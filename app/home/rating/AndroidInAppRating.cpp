/*
 * Keeps a visit counter and a review mark in the preferences, and weighs them against the
 * backend's minimum.
 */
#include "app/home/rating/AndroidInAppRating.h"

#include "app/services/BrenzoPlayerPrefs.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

using namespace BrenzoPlayerPrefs;

void AndroidInAppRating::SetAndroidSessionCount() const {
  SavePrefs(ANDROID_SESSION_COUNT, GetAndroidSessionCount() + 1);
}

int AndroidInAppRating::GetAndroidSessionCount() const { return GetIntPrefs(ANDROID_SESSION_COUNT); }

bool AndroidInAppRating::CanShowRatingPopUp() const {
  // The mark counts by being there, whatever its value. With a minimum of 5, the fifth counted
  // visit is the first to qualify.
  return !HasKey(ANDROID_REVIEW_DONE) && GetAndroidSessionCount() >= MinimumSessions();
}

void AndroidInAppRating::AndroidRatingReviewDone() const { SavePrefs(ANDROID_REVIEW_DONE, QString(DONE)); }

int AndroidInAppRating::MinimumSessions() {
  return Sdk().GetIntValueFromDynamicJson("Generic", "Rating", "Generic_Rating_minsession");
}

}  // namespace brenzo
