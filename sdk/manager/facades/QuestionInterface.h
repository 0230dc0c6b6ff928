#pragma once

#include "engine/core/Event.h"
#include "sdk/core/records/Question.h"
#include "sdk/manager/MonoInterface.h"
#include "sdk/network/endpoints/QuestionEndpoints.h"
#include "sdk/network/legacy/LegacyQuestionOperations.h"

namespace brenzo {

// The facade of the question area.
class QuestionInterface : public MonoInterface<QuestionInterface>,
                          public QuestionEndpoints,
                          public LegacyQuestionOperations {
 public:
  static constexpr double kFinishedQuestionDelay = 0.5;

  // Raised a moment after each submission; the question panels reset on it.
  Event<bool> FinishedQuestion;

  // The next question of the cached set, or nothing. Safe on the prefetch thread.
  static std::optional<Question> AskQuestion();
  // The backend chooses the questions now, so this older form has none to give.
  static std::optional<Question> AskQuestion(int /*grade*/, bool /*randomTopic*/, bool /*showTutorial*/,
                                             const QString& /*language*/, bool /*repeatSubtopic*/,
                                             bool /*changeSubtopic*/) {
    return std::nullopt;
  }
  static void ResetSubtopicQuestionIndex();

  void DelayFinishedQuestion4(bool correct);
  // Records the answer for the local player, if there is one, and has FinishedQuestion raised.
  void AnswerQuestion(const Question& question, bool correct, const QString& sdkVersion,
                      const std::vector<int>& subAnswers, const std::vector<float>& answerTimes, int attempts,
                      const QString& sessionId);

  static bool IsTutorialQuestion(const QString& subtopicId);
  static bool FirstTimeTutorial() { return FirstTimeShowingTutorial(); }
  static TutorialId GetTutorialIdForTutoButton(int level, SubjectType subject);
  static QString GetSubtopicIdForProgrammingLevel(int level);
  static void AddUpdatedPlayerEvent(const Owner* owner, Event<>::Handler action);
};

}  // namespace brenzo
