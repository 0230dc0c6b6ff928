#include "app/coding/BrenzoRewardSystemProg.h"

#include "app/coding/BrenzoQuestionsProg.h"
#include "app/coding/CourseProgress.h"
#include "app/coding/board/BrenzoProgrammingCommandPanel.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/core/NumberText.h"

namespace brenzo {
namespace {

// Lets the child see where the run went wrong.
constexpr double kSecondsBeforeRetryPanel = 1;
constexpr int kAnswersBetweenWaysOut = 5;

}  // namespace

BrenzoRewardSystemProg::BrenzoRewardSystemProg(Node rewardPanel, BrenzoQuestionsProg& questions,
                                               BrenzoProgrammingCommandPanel& board)
    : BrenzoRewardSystem(std::move(rewardPanel)), _questions(questions), _board(board) {
  _endPanel.YesButton().OnClick(this, [this] { IsGoalReached() ? GiveUp() : ContinueQuestions(); });
  _noButton.OnClick(this, [this] {
    GiveUpCliclForEvent();
    GiveUp();
  });
  _continueButton.OnClick(this, &BrenzoRewardSystemProg::ProgContinueAnswer);
  _endPanel.Find<Button>("CompletionPanel/DoneButton").OnClick(this, &BrenzoRewardSystemProg::CloseCompletetionPanel);
}

void BrenzoRewardSystemProg::OnSeriesBegun() {
  CheckForWrongAnswer();
  CurrencyAmount = static_cast<float>(_rigthAnswers) * _questionCurrencyValue;
  isgiveUpClick = _canceledQuestions = false;
  // An interrupted puzzle keeps its attempts until it comes back.
  if (!_questions.PreviousQuestion) _board.BufferAttempts = 0;
  _noButton.Show();
}

// ---- The result of a puzzle

void BrenzoRewardSystemProg::AnsweredQuestion(bool correct, bool finished) {
  ++(correct ? _rigthAnswers : _wrongAnswers);
  if (IsGoalReached() && finished && (correct || !IsSingleQuestions())) {
    Audio().Play("highscore_win");
    OpenProgEndScreen();
    _endPanel.Show();
    if (_questions.CurrentQuestion) SendEvent(EventName::QuestionScreen_solution, *_questions.CurrentQuestion);
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::In_GameScreen);
  } else {
    const int answered = _rigthAnswers + _wrongAnswers;
    if (answered < _questionsToAnswer && !IsSingleQuestions() && answered % kAnswersBetweenWaysOut != 0)
      _noButton.Hide();
    OpenProgEndScreen();
  }
  if (correct && IsFixedRewardQuestions()) {
    shouldReward = true;
    SaveShopProgress(_rigthAnswers);
  }
  QuestionAnswered(_rewardId, correct);
}

void BrenzoRewardSystemProg::OpenProgEndScreen() {
  if (CourseProgress::RecordResult()) CompletedCoding = true;
  _endPanel.Set("completed", CompletedCoding);
  _endPanel.Set("solved", _board.CorrectAnswer);
  _endPanel.Progress().SetProgress(GetQuestionCounterProgress());
  _continueButton.SetVisible(!_board.CorrectAnswer);

  Audio().StopMatrix();
  CheckForWrongAnswer();
  _board.BufferAttempts = 0;
  _board.CorrectAnswer ? CollectSolvedRun() : ShowFailedRun();
}

void BrenzoRewardSystemProg::ShowFailedRun() {
  Audio().Play("answer_wrong");
  _endPanel.ShowAvatar(AvatarPose::Pointing);
  _endPanel.SetTexts(Localise("Learning_Coding_KEY_CODE_INCOMPLETE"), Localise("Learning_Coding_KEY_TRYAGAIN"));
  _endPanel.Progress().SetIcon(SeriesIcon());
  Analytics().LogBrenzoEvent(EventName::CodingIncompleteScreen_reached);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::CodingIncompleteScreen_reached);
  shouldReward = false;
  _wrongAnswer = true;
  _series.After(kSecondsBeforeRetryPanel, [this] { _endPanel.Show(); });
}

void BrenzoRewardSystemProg::CollectSolvedRun() {
  Audio().Play("highscore_win");
  _endPanel.ShowAvatar(AvatarPose::Happy);
  Congratulate(_endPanel);
  _noButton.Hide();
  CurrencyAmount += _questionCurrencyValue;
  _questions.AnsweredProgrammingQuestion(true);
  _questions.ResetForNextProgQuestion();
}

void BrenzoRewardSystemProg::CheckForWrongAnswer() {
  shouldReward = !_wrongAnswer && IsGoalReached();
  if (std::exchange(_wrongAnswer, false)) _questions.AnsweredProgrammingQuestion(false);
}

// ---- Going on

void BrenzoRewardSystemProg::ProgContinueAnswer() {
  Audio().Play("buttonclick");
  _board.CloseErrorPanel();
  _endPanel.Hide();
  Analytics().LogBrenzoEvent(EventName::CodingTryAgain_Clk);
}

void BrenzoRewardSystemProg::ContinueQuestions() {
  CheckForWrongAnswer();
  if (_questions.CurrentQuestion) {
    const bool failed = !_board.CorrectAnswer;
    if (failed && _board.Attempts > Lives::kCount) _questions.WaitForQuestionPanelReset = true;
    ResetProgPanel();
    if (failed) _questions.ResetForNextProgQuestion();
  }
  _startPanel.Hide();
  Audio().Play("buttonclick");
}

void BrenzoRewardSystemProg::ResetProgPanel() {
  if (!_board.CorrectAnswer) {
    _board.ResetLives();
    _board.CloseErrorPanel();
  }
  _endPanel.Hide();
}

void BrenzoRewardSystemProg::GoToNextQuestion() {
  if (!IsGoalReached() && !_canceledQuestions) return AskNextQuestion();
  WorkingScreen().ToggleWorkingScreen(false);
  if (std::exchange(_canceledQuestions, false)) {
    EndSeries();
    return;
  }
  _endPanel.Set("solved", true);
  _continueButton.Hide();
  _noButton.Hide();
  _endPanel.ShowAvatar(AvatarPose::Happy);
  _endPanel.Progress().SetProgress(GetQuestionCounterProgress());
  Congratulate(_endPanel);
  _endPanel.Show();
  if (IsFixedRewardQuestions()) _questions.QuestionPanel.Hide();
}

void BrenzoRewardSystemProg::ToggleEndPanelButtons(bool toggle) const {
  _endPanel.YesButton().SetInteractable(toggle);
  _noButton.SetInteractable(toggle);
}

// ---- Leaving

void BrenzoRewardSystemProg::GiveUp() {
  if (_startPanel.IsVisible()) startPanelWasActive = true;
  const bool byChoice = std::exchange(isgiveUpClick, false);
  const bool hadNothingToAsk = !byChoice && !_wrongAnswer && !_startPanel.IsVisible();
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::In_GameScreen);
  ResetProgPanel();
  CourseProgress::UpdateLevelsOnCancel();
  _startPanel.Hide();
  CheckForWrongAnswer();
  if (!EndSeries()) return;

  if (_questions.CurrentQuestion && shouldReward) {
    LogUnlock();
    AllQuestionsCompleted();
  } else if (IsSingleQuestions() && hadNothingToAsk) {
    // The host waits for this before it lets the child play.
    GiveReward(_rewardId, 0);
  } else if (_questions.CurrentQuestion && byChoice) {
    Analytics().LogBrenzoEvent(EventName::GiveUpCodingBtn_Clk);
  } else if (!_questions.CurrentQuestion && IsReviveQuestions()) {
    Analytics().LogBrenzoEvent(EventName::CancelBtnFromReviveScreen);
  }
  CloseLearningUI();
  Audio().Play("buttonclick");
}

void BrenzoRewardSystemProg::LogUnlock() const {
  const EventName event = IsSingleQuestions()   ? EventName::CompulsaryGameUnlockScreen
                          : IsReviveQuestions() ? EventName::ReviveGameUnlockScreen
                                                : EventName::ShopGameUnlockScreen;
  SendEvent(event, *_questions.CurrentQuestion);
}

void BrenzoRewardSystemProg::CancelQuestions() {
  _canceledQuestions = true;
  CourseProgress::UpdateLevelsOnCancel();
  GoToNextQuestion();
  _questions.CloseCancelPanelWithoutEvent();
  Audio().Play("buttonclick");
  if (IsReviveQuestions()) Analytics().LogBrenzoEvent(EventName::CancelBtnFromReviveScreen);
}

void BrenzoRewardSystemProg::AllQuestionsCompleted() {
  if (IsFixedRewardQuestions() && std::exchange(shouldReward, false)) SaveShopProgress(0);
  GiveReward(_rewardId, std::exchange(CurrencyAmount, 0));
}

void BrenzoRewardSystemProg::ShowCompletionPanel() {
  WorkingScreen().ToggleWorkingScreen(false);
  _endPanel.Set("completed", true);
  _endPanel.Show();
}

void BrenzoRewardSystemProg::CloseCompletetionPanel() {
  ResetProgPanel();
  CheckForWrongAnswer();
  // Nothing is paid, but the host waits for the event before it lets the child play.
  if (EndSeries() && IsSingleQuestions()) GiveReward(_rewardId, 0);
  CloseLearningUI();
}

QString BrenzoRewardSystemProg::GetCollectedText(bool) const { return FormatFloat(_questionCurrencyValue); }

}  // namespace brenzo
