#pragma once

namespace brenzo {

// Counts visits to the home screen and decides when to ask for a store review. Its state is in the preferences.
class AndroidInAppRating {
 public:
  // Counts one visit.
  void SetAndroidSessionCount() const;
  int GetAndroidSessionCount() const;
  bool CanShowRatingPopUp() const;
  void AndroidRatingReviewDone() const;

  // The backend's number of visits to wait for; 0 when it names none.
  static int MinimumSessions();
};

}  // namespace brenzo
