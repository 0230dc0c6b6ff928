/*
 * Derives totals, means and figures per subject from the cached statistics. The methods read
 * through one helper that supplies an empty record when nothing is cached, so the sums and loops
 * need no special case for it.
 */
#include "sdk/manager/queries/StatisticQueries.h"

#include "sdk/manager/SdkCache.h"
#include "sdk/manager/queries/Lookup.h"

namespace brenzo {
namespace {

const StatisticObject& Statistics() {
  static const StatisticObject kNone;
  return Cache().statisticObject ? *Cache().statisticObject : kNone;
}

// Runs through the whole list on purpose of taking the last match: math entries with amounts 10
// and 15 give the one with 15. No match gives a default entry.
SubjectStat LastOf(SubjectType subject) {
  SubjectStat last;
  for (const SubjectStat& entry : Statistics().subjectStat) {
    if (Subject::GetSubjectType(entry.subject) == subject) last = entry;
  }
  return last;
}

}  // namespace

// The way to tell figures that are truly 0 from statistics that have not been cached.
bool StatisticQueries::HasStatistics() const { return Cache().statisticObject.has_value(); }

int StatisticQueries::TotalAmountOfQuestionsStat() const {
  // The running sum is 64 bits wide, so adding large amounts does not overflow an int on the way.
  qint64 total = 0;
  for (const SubjectStat& entry : Statistics().subjectStat) total += entry.amount;
  return static_cast<int>(total);
}

int StatisticQueries::NoOfMathsQuestionsStat() const { return LastOf(SubjectType::Math).amount; }

int StatisticQueries::NoOfProgQuestionsStat() const { return LastOf(SubjectType::Programming).amount; }

int StatisticQueries::NoOfPreSchoolQuestionsStat() const { return LastOf(SubjectType::PreSchool).amount; }

// Subjects are not weighted by their amounts: 80 from 10 questions and 55 from 100 give 135 / 2 =
// 67.
int StatisticQueries::QuestionsAnswerPercentage() const {
  qint64 sum = 0;
  int practised = 0;
  for (const SubjectStat& entry : Statistics().subjectStat) {
    // A subject without questions would otherwise pull the mean down with its figure.
    if (entry.amount <= 0) continue;
    sum += entry.correct;
    ++practised;
  }
  // Avoids a division by zero when no subject was practised.
  return practised == 0 ? 0 : static_cast<int>(sum / practised);
}

int StatisticQueries::MathsPercentage() const { return LastOf(SubjectType::Math).correct; }

int StatisticQueries::ProgPercentage() const { return LastOf(SubjectType::Programming).correct; }

int StatisticQueries::PreschoolPercentage() const { return LastOf(SubjectType::PreSchool).correct; }

// One figure per cached entry, in the order of the list.
std::vector<int> StatisticQueries::WeeklyCorrectAnswerPercentage() const {
  return Column(Statistics().weekStat, &WeekStat::correct);
}

}  // namespace brenzo
