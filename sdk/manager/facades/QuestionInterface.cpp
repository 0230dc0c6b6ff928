#include "sdk/manager/facades/QuestionInterface.h"

#include "sdk/manager/SdkCache.h"
#include "sdk/network/PlayerManager.h"
#include "sdk/network/QuestionManager.h"
#include "sdk/network/StatisticManager.h"

namespace brenzo {

std::optional<Question> QuestionInterface::AskQuestion() {
  Log::Info("QuestionInterface:: AskQuestion()  ");
  const std::shared_ptr<const Question40> set = Cache().questionsData.load();
  return set ? QuestionManager::Instance().GetNextQuestion(*set) : std::nullopt;
}

void QuestionInterface::ResetSubtopicQuestionIndex() { QuestionManager::Instance().ResetQuestionIndex(); }

void QuestionInterface::DelayFinishedQuestion4(bool correct) {
  After(kFinishedQuestionDelay, [this, correct] { FinishedQuestion.Raise(correct); });
}

void QuestionInterface::AnswerQuestion(const Question& question, bool correct, const QString& sdkVersion,
                                       const std::vector<int>& subAnswers, const std::vector<float>& answerTimes,
                                       int attempts, const QString& sessionId) {
  if (const auto& player = PlayerManager::Instance().GetCurrentPlayer()) {
    StatisticManager::SaveStatisticItem(this, player->id, sdkVersion, correct, question, subAnswers, answerTimes,
                                        attempts, sessionId);
  }
  DelayFinishedQuestion4(correct);
}

bool QuestionInterface::IsTutorialQuestion(const QString& subtopicId) {
  return QuestionManager::Instance().IsTutorialQuestion(subtopicId);
}

TutorialId QuestionInterface::GetTutorialIdForTutoButton(int level, SubjectType subject) {
  return QuestionManager::GetTutorialId(level, subject);
}

QString QuestionInterface::GetSubtopicIdForProgrammingLevel(int level) {
  return QuestionManager::GetSubtopicIdForProgrammingLevel(level);
}

void QuestionInterface::AddUpdatedPlayerEvent(const Owner* owner, Event<>::Handler action) {
  QuestionManager::Instance().AddUpdatedPlayerEvent(owner, std::move(action));
}

}  // namespace brenzo
