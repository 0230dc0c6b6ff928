// The question controller's wrong-answer limit and its change of subtopic.

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/questions/SubtopicMove.h"
#include "sdk/core/records/Question.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/manager/facades/PlayerInterface.h"

namespace brenzo {
namespace {

constexpr int kDefaultWrongAnswerLimit = 2;
// Lets the child see the answer marked before the overlay covers it.
constexpr double kSecondsBeforeChange = 0.5;
constexpr double kSecondsAfterChange = 0.1;

}  // namespace

// An empty id continues the run, as does the current question's own subtopic. Another id starts
// over: with a count of 1, a wrong answer that follows one from a different subtopic leaves it at
// 1.
void BrenzoQuestionsBase::HandleConsecutiveNumber(const QString& subtopicID, const Question& currentQuestion) {
  const bool sameRun = subtopicID.isEmpty() || subtopicID == currentQuestion.subtopicId;
  consecutiveWrongAnswer = sameRun ? consecutiveWrongAnswer + 1 : 1;
  subtopicName = currentQuestion.subtopicId;
  Log::Info(QString("Wrong answers in a row: %1").arg(consecutiveWrongAnswer));
  PlayerInterface::GetInstance().HasToMoveNextSubtopic(false);
  HaveToChangeSubtopicOrGrade(consecutiveWrongAnswer);
}

void BrenzoQuestionsBase::EndWrongAnswerRun() {
  consecutiveWrongAnswer = 0;
  subtopicName.clear();
  PlayerInterface::GetInstance().HasToMoveNextSubtopic(false);
}

void BrenzoQuestionsBase::HaveToChangeSubtopicOrGrade(int noOfwrongAnswer) {
  subtopicWillChange = false;
  consecutiveWrongAnswer = noOfwrongAnswer;
  const int configured = Sdk().ConsecutiveWrongAns();
  // A configured limit of 0 counts as not set and gives 2. Below the limit nothing is submitted
  // here.
  if (noOfwrongAnswer < (configured == 0 ? kDefaultWrongAnswerLimit : configured)) return;

  SendSolution(false);
  consecutiveWrongAnswer = 0;
  subtopicWillChange = true;
  // For other subjects subtopicWillChange is the only sign of the change; no move is started here.
  if (Account().SubjectType() != SubjectType::Math) return;

  Account().ResetQuestionIndex();
  // Set before the pop-up or the pause, so that an ask made meanwhile is held back by
  // MoveOnIfSetIsUsedUp.
  _change = Change::Announced;
  if (Frame().GetBrenzoSettings().TestServerEnabled) {
    PopUp().ShowPopUp(this, "NEXTSUBTOPIC", "2 consecutive wrong answer, so moving for next subtopic",
                      {"OKAY", [this] { UpdateSubtopicBehindOverlay(); }}, true);
  } else {
    Start(BuySomeTimeToUpdateTopic());
  }
}

Routine BrenzoQuestionsBase::BuySomeTimeToUpdateTopic() {
  co_await Seconds(kSecondsBeforeChange);
  UpdateSubtopicBehindOverlay();
}

void BrenzoQuestionsBase::UpdateSubtopicBehindOverlay() {
  // A child who has left meanwhile is still moved on, unseen.
  if (!_seriesEnded) FreezeOverlay();
  UpdateSubtopic();
}

void BrenzoQuestionsBase::UpdateSubtopicNow() {
  // A second request while one is under way ends here. An announced change passes, since it has
  // not been sent yet.
  if (std::exchange(_change, Change::Requested) == Change::Requested) return;
  const std::optional<QString> next = Sdk().GetNextSubtopic();
  if (!next) return LeaveSeries("There is no next subtopic.");
  // Keeps the child from being moved round for ever through subtopics without a usable question.
  // With 5 entries in the progression list, the sixth change in a row without a question shown
  // leaves the series.
  if (++_idleChanges > std::ssize(Cache().progressionList.questionprogressionlist))
    return LeaveSeries("No subtopic has a question that can be shown.");

  Log::Info("Next subtopic: " + *next);
  MoveToSubtopic(this, {.subtopicId = *next}).Then(this, [this](const SubtopicMove::Outcome& outcome) {
    if (!outcome.Arrived()) {
      return LeaveSeries(
          QString("%1 failed with status %2.").arg(StepName(*outcome.failedStep)).arg(outcome.failure->status));
    }
    Start(ShowQuestionsNow());
  });
}

Routine BrenzoQuestionsBase::ShowQuestionsNow() {
  co_await Seconds(kSecondsAfterChange);
  // Must be cleared before the ask below, which would otherwise take the change as still running
  // and never reach a question. The held question goes too, as it was prepared before the move.
  // Both happen even when the series has ended, so the next one starts clean.
  _change = Change::None;
  ResetNextQuestion();
  if (_seriesEnded) co_return;
  ReleaseOverlay();
  // A series whose start panel still shows will ask by itself.
  if (_backdrop && !_backdrop.IsVisible()) co_return;
  AskFromNewSubtopic();
}

void BrenzoQuestionsBase::AskFromNewSubtopic() {
  ClearQuestion();
  AskQuestion();
}

}  // namespace brenzo
