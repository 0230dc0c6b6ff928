/*
 * Shows the review panel when the app resumes, provided that the stored play count and the time
 * since the stored last play both pass their limits.
 */
#include "app/home/rating/BrenzoReview.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace brenzo {
namespace {

constexpr int kPlaysBeforeAsking = 14;
constexpr qint64 kSecondsAwayBeforeAsking = 7 * 24 * 60 * 60;

// A file time counts steps of 100 ns from the start of 1601.
constexpr qint64 kFileTimeStepsPerSecond = 10'000'000;
constexpr qint64 kSecondsFrom1601To1970 = 11'644'473'600;

}  // namespace

// The stored time becomes Unix seconds: 116'444'736'000'000'000 steps give 11'644'473'600 s, so 0.
// Text that is no number also parses as 0, hence isStored. Both limits are exclusive: 14 plays are
// too few, 15 are enough.
bool BrenzoReview::IsDue() {
  bool isStored = false;
  const qint64 fileTime = Prefs().GetString("BrenzoLastPlayLong").toLongLong(&isStored);
  const qint64 lastPlay = fileTime / kFileTimeStepsPerSecond - kSecondsFrom1601To1970;
  return isStored && Prefs().GetInt("BrenzoTimesPlayed") > kPlaysBeforeAsking &&
         ThisDevice().Now().toSecsSinceEpoch() - lastPlay > kSecondsAwayBeforeAsking;
}

void BrenzoReview::OnPause(bool paused) {
  if (!paused && IsDue()) Find("ReviewPanel").Show();
}

}  // namespace brenzo
