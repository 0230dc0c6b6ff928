#pragma once

#include "app/questions/rewards/BrenzoRewardSystem.h"

namespace brenzo {

// The reward controller of math: a series pays its value for each right answer when the child leaves it.
class BrenzoRewardSystemMath : public BrenzoRewardSystem {
 public:
  explicit BrenzoRewardSystemMath(Node rewardPanel);

  void ContinueQuestions() override;
  void GiveUp() override;
  void AnsweredQuestion(bool correct, bool finished) override;
  void GoToNextQuestion() override;
  void AllQuestionsCompleted() override;
  QString GetCollectedText(bool largeFont) const override;
  // Leaves the series from the question panel's cancel dialog.
  void ConfirmCancelButton();

 private:
  float Total() const { return _questionCurrencyValue * static_cast<float>(_rigthAnswers); }
  void ShowEndPanel();

  SeriesDialog _endPanel = Find<SeriesDialog>("EndPanel");
  // A shop series has reached its goal.
  bool shouldReward = false;
  bool confirmCancelButtonClick = false;
};

}  // namespace brenzo
