/*
 * Decides on an advert from counters kept in the preferences. A new day first clears the day's
 * showings; then the backend's switch and daily limit can refuse, and last the count of visits
 * since the previous showing.
 */
#include "app/home/promotion/AdvertRule.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "sdk/manager/facades/CrossPromotionInterface.h"

namespace brenzo {
namespace {

constexpr char kShownKey[] = "crossPromotionShown";
constexpr char kVisitsKey[] = "sessionsWithoutCrossPromotion";
// The local time, in ticks of 100 ns since the first day of year 1.
constexpr char kDateKey[] = "crossPromotionCurrentDate";

constexpr qint64 kTicksPerMillisecond = 10'000;
constexpr qint64 kTicksPerDay = kTicksPerMillisecond * 24 * 60 * 60 * 1000;

qint64 TicksNow() {
  const QDateTime now = ThisDevice().Now();
  return QDate(1, 1, 1).daysTo(now.date()) * kTicksPerDay + now.time().msecsSinceStartOfDay() * kTicksPerMillisecond;
}

void SetCurrentDaySessions() {
  bool known = false;
  const qint64 stored = Prefs().GetString(kDateKey).toLongLong(&known);
  const qint64 now = TicksNow();
  // Compares whole days, so a clock set back neither clears the count nor moves the stored date.
  if (known && now / kTicksPerDay <= stored / kTicksPerDay) return;
  if (known) Prefs().SetInt(kShownKey, 0);
  Prefs().SetString(kDateKey, QString::number(now));
}

}  // namespace

bool CountVisitForAdvert() {
  SetCurrentDaySessions();
  Preferences& prefs = Prefs();
  const int active = prefs.GetInt(CrossPromotionInterface::kActiveKey);
  Log::Info(QString("crossPromotionActive %1").arg(active));
  // A visit refused here does not count towards the waiting time.
  if (active != 1 || prefs.GetInt(kShownKey) >= prefs.GetInt(CrossPromotionInterface::kDisplayLimitKey)) return false;

  // With an interval of 3 and the counter at 1, three visits raise it to 4; the fourth shows the
  // advert and sets it back to 1.
  if (prefs.GetInt(kVisitsKey) <= prefs.GetInt(CrossPromotionInterface::kSessionIntervalKey)) {
    prefs.SetInt(kVisitsKey, prefs.GetInt(kVisitsKey, 1) + 1);
    return false;
  }
  prefs.SetInt(kVisitsKey, 1);
  prefs.SetInt(kShownKey, prefs.GetInt(kShownKey) + 1);
  return true;
}

}  // namespace brenzo
