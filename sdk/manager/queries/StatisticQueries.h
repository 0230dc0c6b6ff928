#pragma once

#include <vector>

namespace brenzo {

// The figures of the cached statistics. All are 0 or empty until HasStatistics.
class StatisticQueries {
 public:
  bool HasStatistics() const;
  int TotalAmountOfQuestionsStat() const;
  int NoOfMathsQuestionsStat() const;
  int NoOfProgQuestionsStat() const;
  int NoOfPreSchoolQuestionsStat() const;
  // The plain mean over the subjects that were practised, rounded toward zero.
  int QuestionsAnswerPercentage() const;
  int MathsPercentage() const;
  int ProgPercentage() const;
  int PreschoolPercentage() const;
  std::vector<int> WeeklyCorrectAnswerPercentage() const;
};

}  // namespace brenzo
