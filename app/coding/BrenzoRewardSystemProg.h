#pragma once

#include "app/questions/rewards/BrenzoRewardSystem.h"

namespace brenzo {

class BrenzoProgrammingCommandPanel;
class BrenzoQuestionsProg;

// The reward controller of coding: it collects each solved puzzle's coins, and pays them when the series reaches its
// goal. Its end panel also offers a failed puzzle again, and tells when the whole course is done.
class BrenzoRewardSystemProg : public BrenzoRewardSystem {
 public:
  BrenzoRewardSystemProg(Node rewardPanel, BrenzoQuestionsProg& questions, BrenzoProgrammingCommandPanel& board);

  void ContinueQuestions() override;
  void GiveUp() override;
  void AnsweredQuestion(bool correct, bool finished) override;
  void GoToNextQuestion() override;
  void AllQuestionsCompleted() override;
  QString GetCollectedText(bool largeFont) const override;

  // Back to the failed puzzle for another run.
  void ProgContinueAnswer();
  void CancelQuestions();
  // Makes the next GiveUp count as the child's own choice.
  void GiveUpCliclForEvent() { isgiveUpClick = true; }
  void ToggleEndPanelButtons(bool toggle) const;
  void ShowCompletionPanel();
  void CloseCompletetionPanel();

  // The coins collected in the running series.
  float CurrencyAmount = 0;
  // From then on every ask shows the completion panel.
  bool CompletedCoding = false;

 private:
  void OnSeriesBegun() override;
  bool IsGoalReached() const { return _rigthAnswers >= _questionsToAnswer; }
  void OpenProgEndScreen();
  void ShowFailedRun();
  void CollectSolvedRun();
  void CheckForWrongAnswer();
  void ResetProgPanel();
  void LogUnlock() const;

  BrenzoQuestionsProg& _questions;
  BrenzoProgrammingCommandPanel& _board;
  SeriesDialog _endPanel = Find<SeriesDialog>("ProgEndPanel");
  Button _continueButton = _endPanel.Find<Button>("Continue");
  Button _noButton = _endPanel.Find<Button>("NoButton1");
  bool shouldReward = true;
  // A failed puzzle that is not submitted yet.
  bool _wrongAnswer = false;
  bool isgiveUpClick = false;
};

}  // namespace brenzo
