// What the math panel does with an answer, and its cancel button.

#include "app/frame/BrenzoSetupController.h"
#include "app/questions/math/BrenzoQuestionsMath.h"
#include "app/questions/math/BrenzoRewardSystemMath.h"
#include "app/questions/math/MathRules.h"
#include "app/questions/math/inputs/AnswerInput.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/device/Device.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace {

constexpr double kOverflowSeconds = 1;
// A marked button stays on screen a little longer than a marked number.
constexpr double kMarkedButtonSeconds = 0.2;

}  // namespace

// A right answer goes straight on to NextSubquestion. A wrong one starts the reveal and leaves the
// panel waiting for the Next button, whose handler is AlternativeNext.
void BrenzoQuestionsMath::AnswerQuestionAlternative() {
  // A grid reports its submit later, in DoneButtonPressedAnimation, where the event also carries
  // the result.
  if (!MathRules::IsGrid(*CurrentQuestion))
    BrenzoRewardSystem::SendEvent(EventName::QuestionSubmitBtn_Clk, *CurrentQuestion);
  _input->Confirm.SetInteractable(false);
  if (_input->Check()) {
    Audio().Play("answer_right");
    EndWrongAnswerRun();
    NextSubquestion(true);
  } else {
    Audio().Play("answer_wrong");
    ThisDevice().Vibrate();
    // The input owns this routine, so replacing the input also ends a reveal that is still
    // waiting.
    _input->Start(RevealRightAnswer());
  }
}

// Counts the wrong answer exactly once: before the reveal for a standalone question, after it for
// a grid. Next is released only when the input has finished showing the right answer.
Routine BrenzoQuestionsMath::RevealRightAnswer() {
  const auto countWrongAnswer = [this] {
    HandleConsecutiveNumber(subtopicName, *CurrentQuestion);
    _reachedLimit = subtopicWillChange && IsChangingSubtopic();
  };
  const bool isGrid = MathRules::IsGrid(*CurrentQuestion);
  if (!isGrid) countWrongAnswer();
  co_await _input->Reveal();
  _input->Next.SetInteractable(true);
  if (isGrid) countWrongAnswer();
}

void BrenzoQuestionsMath::AlternativeNext() {
  // Shut at once, so that a second tap cannot skip a question.
  _input->Next.SetInteractable(false);
  // A pending change of subtopic uses up this press: the flag is cleared, and no further
  // subquestion is asked from here.
  if (std::exchange(subtopicWillChange, false)) return;
  Audio().Play("buttonclick");
  if (!MoveOnIfSetIsUsedUp()) NextSubquestion(false);
}

void BrenzoQuestionsMath::NextSubquestion(bool correct) {
  Audio().StopVoiceOverSound(CurrentQuestion->audio);
  if (MathRules::IsGrid(*CurrentQuestion)) return DoneButtonPressedAnimation(correct);
  RecordAnswerTime();
  _series.Start(StandaloneAnimation(correct));
}

Routine BrenzoQuestionsMath::StandaloneAnimation(bool correct) {
  const bool isChoice = MathRules::AnswerTypeOf(*CurrentQuestion) == AnswerType::MultiChoice;
  // Only a wrong choice waits here, and only when the reward system reports an overflow. The wait
  // comes before the answer is counted.
  if (isChoice && !correct && _rewards->QuestionOverFlow()) co_await Seconds(kOverflowSeconds);
  _rewards->AnsweredQuestion(correct, true);
  SendSolution(correct, isChoice ? kMarkedButtonSeconds : 0);
}

// Passes false for `finished`, so AnsweredQuestion plays no winning sound for a grid.
void BrenzoQuestionsMath::DoneButtonPressedAnimation(bool correct) {
  _rewards->AnsweredQuestion(correct, false);
  // The callback keeps its own pointer to the question, so the event names the one that was
  // answered even if CurrentQuestion has moved on by then.
  SendSolution(correct, kMarkedButtonSeconds, [correct, question = CurrentQuestion] {
    Analytics().LogBrenzoEvent(EventName::QuestionSubmitBtn_Clk, {{"is_correct_ans", correct ? 1 : 0},
                                                                  {"question_id", question->id},
                                                                  {"subtopic_id", question->subtopicId},
                                                                  {"question_operation", question->operation}});
  });
}

void BrenzoQuestionsMath::CancelButtonPressed() {
  Audio().Play("buttonclick");
  Audio().StopVoiceOverSound(CurrentQuestion->audio);
  // Read before GiveUp below can end the series.
  const bool isRevive = _rewards->IsReviveQuestions();
  if (_rewards->IsFixedRewardQuestions()) {
    // Despite its name the flag tells whether the cancel panel is open. The exchange flips it and
    // tests the old value: the first press finds false and opens the panel, the second finds true
    // and hides it.
    _rewards->GiveUp();
  } else if (std::exchange(_startCancelTimer, !_startCancelTimer)) {
    BrenzoRewardSystem::SendEvent(EventName::CloseRevivePanelBtn_Clk, *CurrentQuestion);
    _cancelPanel.Hide();
  } else {
    BrenzoRewardSystem::SendEvent(EventName::QuestionCancel_Clk, *CurrentQuestion);
    _cancelPanel.Open(*_rewards);
  }
  Frame().SetBrenzoPreviousScreen(isRevive ? BrenzoScreenNames::GiveUpReviveScreen : BrenzoScreenNames::In_GameScreen);
}

}  // namespace brenzo
