/*
 * Checks when the home screen may show an advert or ask for a rating. Those rules keep their
 * counts and dates in preferences and read the time from the device, so the tests set both and
 * then repeat visits or sessions. Each rule combines a count with a waiting time, and most cases
 * sit right at the edge of one of them.
 */
#include "app/home/entry/FirstPlayerRules.h"
#include "app/home/promotion/AdvertRule.h"
#include "app/home/rating/BrenzoReview.h"
#include "app/home/rating/RatePromptDialog.h"
#include "engine/storage/Preferences.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

TEST(FirstPlayerRules, InterestsAreDistinctNumbers) {
  // Repeats are dropped, spaces are accepted and a word becomes 0.
  EXPECT_THAT(ParseInterests("3, 7,3,cats"), ElementsAre(3, 7, 0));
}

class AdvertRuleTest : public RuntimeTest {
 protected:
  void Configure(int active, int limit, int interval) {
    device.now = QDateTime(QDate(2024, 3, 1), QTime(23, 0));
    // Clears the counts and date left by the previous case. It must come before the settings,
    // which are preferences too.
    Prefs().DeleteAll();
    Prefs().SetInt("crossPromotionActive", active);
    Prefs().SetInt("crossPromotionDisplayLimit", limit);
    Prefs().SetInt("crossPromotionSessionInterval", interval);
  }
  // "x" for a visit with the advert, "." for one without.
  static QString Visits(int count) {
    QString visits;
    while (visits.size() < count) visits += CountVisitForAdvert() ? 'x' : '.';
    return visits;
  }
};

TEST_F(AdvertRuleTest, ShowsAfterEnoughVisitsUpToTheDailyLimit) {
  const struct {
    int active, limit, interval;
    // With an interval of 0 the first visit goes without and the next three use up the limit of 3.
    // With an interval of 2, two visits without come before each advert.
    const char* visits;
  } cases[] = {{0, 9, 0, "........."}, {1, 0, 0, "........."}, {1, 3, 0, ".xxx....."}, {1, 9, 2, "..x..x..x"}};
  for (const auto& [active, limit, interval, visits] : cases) {
    Configure(active, limit, interval);
    EXPECT_EQ(Visits(9), visits);
  }
}

TEST_F(AdvertRuleTest, OnlyALaterCalendarDayLiftsTheLimit) {
  Configure(1, 1, 0);
  EXPECT_EQ(Visits(3), ".x.");
  EXPECT_EQ(Prefs().GetString("crossPromotionCurrentDate"), "638449308000000000");
  // A clock set back a day does not count as a new day, so the limit stays used up.
  device.now = device.now->addDays(-1);
  EXPECT_EQ(Visits(1), ".");
  // Little more than an hour after 23:00, but on the next date. The day's limit starts again and
  // allows one advert.
  device.now = QDateTime(QDate(2024, 3, 2), QTime(0, 5));
  EXPECT_EQ(Visits(2), "x.");

  // A stored date that can't be read gives no advert.
  Prefs().SetString("crossPromotionCurrentDate", "yesterday");
  EXPECT_EQ(Visits(1), ".");
}

using OlderReviewTest = RuntimeTest;

TEST_F(OlderReviewTest, IsDueAfterManyPlaysAndOverAWeekAway) {
  const QDateTime aWeekLater(QDate(2024, 3, 8), QTime(0, 0), Qt::UTC);
  device.now = aWeekLater.addSecs(1);
  Prefs().SetInt("BrenzoTimesPlayed", 15);
  // Enough plays, but without a date of the last one there is no time away to measure.
  EXPECT_FALSE(BrenzoReview::IsDue());
  Prefs().SetString("BrenzoLastPlayLong", "133537248000000000");  // 1 March 2024
  EXPECT_TRUE(BrenzoReview::IsDue());
  // Exactly seven days is not enough, while one second more was.
  device.now = aWeekLater;
  EXPECT_FALSE(BrenzoReview::IsDue());
  device.now = aWeekLater.addDays(1);
  // Eight days away satisfies the wait, so the missing fifteenth play alone makes this false.
  Prefs().SetInt("BrenzoTimesPlayed", 14);
  EXPECT_FALSE(BrenzoReview::IsDue());
}

using RatePromptTest = SceneTest;

TEST_F(RatePromptTest, AsksAfterEnoughSessionsAndAgainOnlyAfterTheCoolDown) {
  // Two sessions must be counted before the first prompt, and 60 seconds must pass after a
  // postponement.
  const RatePromptSettings prompt{2, 60, "Enjoying Brenzo?", "Tell others.", "Rate", "Later", true, "market://app"};
  const auto asks = [&] {
    // The wait lets a dialog dismissed by the previous tap go away before the next check looks for
    // one.
    ui.Wait(0.1);
    RatePromptDialog::ShowIfDue(prompt);
    return ui.IsShowing("RatePrompt");
  };
  device.now = QDateTime::currentDateTime();
  RatePromptDialog::CountSession();
  EXPECT_FALSE(asks());
  RatePromptDialog::CountSession();
  ASSERT_TRUE(asks());
  KeepShot(ui, "home-rate-prompt");

  ui.Tap("PostponeButton");
  EXPECT_FALSE(asks());
  // Exactly 60 seconds is enough here, unlike the older rule's week.
  device.now = device.now->addSecs(60);
  ASSERT_TRUE(asks());
  ui.Tap("RateButton");
  EXPECT_THAT(device.openedUrls, ElementsAre("market://app"));
  // Rating stops the prompt right away, with the session count still high enough.
  EXPECT_FALSE(asks());
}

}  // namespace
}  // namespace brenzo
