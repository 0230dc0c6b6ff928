#pragma once

#include "engine/scene/Controls.h"

namespace brenzo {

// A column of a chart. Its height follows a percentage, and is not limited to the chart's.
class StatisticBar : public Node {
 public:
  using Node::Node;

 protected:
  void SetPercent(double percent) const;
  void ShowPercentText(double percent) const;
};

class BrenzoSubjectStats : public StatisticBar {
 public:
  using StatisticBar::StatisticBar;

  // Shows the count, on a bar that is as high as the share of right answers.
  void SetSubjectDistributionDisplay(int numberOfQuestions, double percent) const;
  void SetSubjectStatsDisplay(double percent) const;
};

class BrenzoWeekStatsDisplay : public StatisticBar {
 public:
  using StatisticBar::StatisticBar;

  void DisplayWeeklyStats(double percent) const;
};

}  // namespace brenzo
