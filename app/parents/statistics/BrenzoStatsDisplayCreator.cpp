/*
 * Copies the cached statistics into the named nodes of a view. Refresh sets the view's two flags
 * and then fills the summary, the weeks and the subjects. It keeps no figures of its own, so each
 * call shows the cache as it is at that moment and can be repeated freely.
 */
#include "app/parents/statistics/BrenzoStatsDisplayCreator.h"

#include "app/parents/statistics/StatisticBars.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

namespace {

constexpr size_t kWeeks = 4;

}  // namespace

void BrenzoStatsDisplayCreator::Refresh() const {
  // Two separate flags, since statistics may be there and still count no question: a new child
  // gives loaded true and hasAnswers false.
  _view.Set("loaded", Sdk().HasStatistics());
  _view.Set("hasAnswers", Sdk().TotalAmountOfQuestionsStat() > 0);
  DisplayStatsSummary();
  DisplayWeeklySummary();
  DisplaySubjectsSummary();
}

void BrenzoStatsDisplayCreator::DisplayStatsSummary() const {
  _view.Find<Label>("SummaryQuestions").SetText(QString::number(Sdk().TotalAmountOfQuestionsStat()));
  _view.Find<Label>("SummaryPercent").SetText(QString::number(Sdk().QuestionsAnswerPercentage()) + "%");
}

void BrenzoStatsDisplayCreator::DisplayWeeklySummary() const {
  // The newest week comes first, and goes to the last bar.
  const std::vector<int> weeks = Sdk().WeeklyCorrectAnswerPercentage();
  for (size_t age = 0; age < kWeeks; ++age) {
    // Age 0 goes to "Week3" and age 3 to "Week0". With two weeks cached, "Week3" and "Week2" are
    // filled and the other two hidden; a fifth week would be ignored.
    const auto bar = _view.Find<BrenzoWeekStatsDisplay>("Week" + QString::number(kWeeks - 1 - age));
    if (age < weeks.size()) {
      bar.DisplayWeeklyStats(weeks[age]);
    } else {
      bar.Hide();
    }
  }
}

// A subject's percentage sets the height of its count bar too, so both its bars are equally high
// and differ in their text. Preschool has the count bar alone.
void BrenzoStatsDisplayCreator::DisplaySubjectsSummary() const {
  const auto bar = [this](const char* name) { return _view.Find<BrenzoSubjectStats>(name); };
  bar("ProgCount").SetSubjectDistributionDisplay(Sdk().NoOfProgQuestionsStat(), Sdk().ProgPercentage());
  bar("ProgPercent").SetSubjectStatsDisplay(Sdk().ProgPercentage());
  bar("MathCount").SetSubjectDistributionDisplay(Sdk().NoOfMathsQuestionsStat(), Sdk().MathsPercentage());
  bar("MathPercent").SetSubjectStatsDisplay(Sdk().MathsPercentage());
  bar("PreschoolCount").SetSubjectDistributionDisplay(Sdk().NoOfPreSchoolQuestionsStat(), Sdk().PreschoolPercentage());
}

}  // namespace brenzo
