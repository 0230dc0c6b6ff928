/*
 * Counts the right and wrong answers of a math series, decides after each whether to ask again,
 * and pays when the series is left. AnsweredQuestion has to run before GoToNextQuestion, which
 * compares the tally with the goal and opens the end panel once it is reached. The panel's yes
 * button leads through GiveUp to AllQuestionsCompleted, so GiveUp is also the way out of a series
 * that was won. The continue button asks another question and keeps the tally.
 */
#include "app/questions/math/BrenzoRewardSystemMath.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/core/NumberText.h"
#include "sdk/manager/facades/PlayerInterface.h"

namespace brenzo {

BrenzoRewardSystemMath::BrenzoRewardSystemMath(Node rewardPanel) : BrenzoRewardSystem(std::move(rewardPanel)) {
  _endPanel.YesButton().OnClick(this, &BrenzoRewardSystemMath::GiveUp);
  _endPanel.Find<Button>("ContinueButton").OnClick(this, &BrenzoRewardSystemMath::ContinueQuestions);
}

void BrenzoRewardSystemMath::AnsweredQuestion(bool correct, bool finished) {
  ++(correct ? _rigthAnswers : _wrongAnswers);
  if (_rigthAnswers >= _questionsToAnswer && finished && (correct || !IsSingleQuestions()))
    Audio().Play("highscore_win");
  // A shop series saves its tally at each right answer. It goes back to 0 only when the pack is
  // paid.
  if (correct && IsFixedRewardQuestions()) SaveShopProgress(_rigthAnswers);
  QuestionAnswered(_rewardId, correct);
}

void BrenzoRewardSystemMath::GoToNextQuestion() {
  // With a goal of 3, two right answers ask another question and the third opens the end panel.
  // Cancelled questions open it early.
  if (_rigthAnswers < _questionsToAnswer && !_canceledQuestions) return AskNextQuestion();
  ShowEndPanel();
}

void BrenzoRewardSystemMath::ShowEndPanel() {
  const auto [sound, event] = IsSingleQuestions()   ? std::pair("compulsory", EventName::QuestionScreen_solution)
                              : IsReviveQuestions() ? std::pair("revive", EventName::ReviveQuestionScreen_solution)
                                                    : std::pair("shop", EventName::ShopQuestionScreen_solution);
  // Set for shop series only. A cancelled series gets here too, so AllQuestionsCompleted checks
  // the tally again.
  shouldReward = IsFixedRewardQuestions();
  Audio().Play(sound);
  _endPanel.Progress().SetProgress(GetQuestionCounterProgress());
  _endPanel.ShowAvatar(AvatarPose::Happy);
  Congratulate(_endPanel);
  _endPanel.Show();
  const auto* questions = BrenzoQuestionsBase::Instance();
  if (questions && questions->CurrentQuestion) SendEvent(event, *questions->CurrentQuestion);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::In_GameScreen);
}

void BrenzoRewardSystemMath::ContinueQuestions() {
  _endPanel.Hide();
  Audio().Play("buttonclick");
  AskNextQuestion();
}

void BrenzoRewardSystemMath::GiveUp() {
  // Must be noted before the panel is hidden; AllQuestionsCompleted takes it as a sign of giving
  // up.
  if (_startPanel.IsVisible()) startPanelWasActive = true;
  _startPanel.Hide();
  _endPanel.Hide();
  PlayerInterface::GetInstance().HasToMoveNextSubtopic(false);
  AllQuestionsCompleted();
  Audio().Play("buttonclick");
}

void BrenzoRewardSystemMath::ConfirmCancelButton() {
  // Set before GiveUp, because AllQuestionsCompleted reads and clears it within that call.
  confirmCancelButtonClick = true;
  Analytics().LogBrenzoEvent(EventName::ConfirmCancelQuestionBtn_Clk);
  GiveUp();
}

void BrenzoRewardSystemMath::AllQuestionsCompleted() {
  // Both exchanges come before the early return, so the flags are cleared even when EndSeries
  // refuses.
  const bool gaveUp = std::exchange(confirmCancelButtonClick, false) || startPanelWasActive;
  // The flag of an earlier series that was never left must not pay this one.
  const bool packEarned = std::exchange(shouldReward, false) && _rigthAnswers >= _questionsToAnswer;
  if (!EndSeries()) return;

  if (!IsFixedRewardQuestions()) {
    if (IsSingleQuestions()) Analytics().LogBrenzoEvent(EventName::GameUnlocked);
    if (IsReviveQuestions() && !gaveUp) Analytics().LogBrenzoEvent(EventName::ReviveScreenGameUnlocked);
    // Outside the shop a partial series pays as well: 3 right answers at a value of 5 give 15.
    GiveReward(_rewardId, Total());
  } else if (packEarned) {
    SaveShopProgress(0);
    GiveReward(_rewardId, Total());
    Analytics().LogBrenzoEvent(EventName::ShopScreenGameUnlocked);
  }
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::In_GameScreen);
  CloseLearningUI();
}

QString BrenzoRewardSystemMath::GetCollectedText(bool largeFont) const {
  return (largeFont ? "+    " : "+      ") + FormatFloat(Total());
}

}  // namespace brenzo
