/*
 * Turns percentages into the height and the text of a chart's bars. The public methods differ in
 * the text they put beside the same height.
 */
#include "app/parents/statistics/StatisticBars.h"

#include <cmath>

#include "app/services/localisation/LocalisationHandler.h"

namespace brenzo {

namespace {

constexpr double kHeightPerPercent = 4.5;

}  // namespace

// 40 percent gives a height of 180, and 100 percent 450.
void StatisticBar::SetPercent(double percent) const { Set("barHeight", percent * kHeightPerPercent); }

void StatisticBar::ShowPercentText(double percent) const {
  // Only the text is rounded, the bar keeps the exact value: 66.7 reads "67%".
  Find<Label>("Figure").SetText(QString::number(std::lrint(percent)) + "%");
}

void BrenzoSubjectStats::SetSubjectDistributionDisplay(int numberOfQuestions, double percent) const {
  SetPercent(percent);
  Find<Label>("Figure").SetText(QString::number(numberOfQuestions) + " " +
                                Localise("Account_Statistics_KEY_QUES_ANSWERED"));
}

void BrenzoSubjectStats::SetSubjectStatsDisplay(double percent) const {
  SetPercent(percent);
  ShowPercentText(percent);
}

void BrenzoWeekStatsDisplay::DisplayWeeklyStats(double percent) const {
  // The bar may have been hidden by an earlier refresh that had no figure for its week.
  Show();
  SetPercent(percent);
  ShowPercentText(percent);
}

}  // namespace brenzo
