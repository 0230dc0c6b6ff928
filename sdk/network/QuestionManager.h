#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Event.h"
#include "sdk/core/records/LocalRecords.h"
#include "sdk/core/records/Question.h"
#include "sdk/network/AManager.h"
#include "sdk/network/endpoints/QuestionEndpoints.h"
#include "sdk/network/legacy/LegacyQuestionOperations.h"

namespace brenzo {

// The builder of the question area. It also turns a question set into questions, one at a time.
class QuestionManager : public AManager<QuestionManager>, public QuestionEndpoints, public LegacyQuestionOperations {
 public:
  // Nothing when the set has no template or is used up. May run on another thread than the main loop.
  std::optional<Question> GetNextQuestion(const Question40& set);
  // A new set does not start the index again: whoever moves to another subtopic does.
  void ResetQuestionIndex() { _questionIndex = 0; }
  // Whether the set that was used last is a tutorial.
  bool IsTutorialQuestion(const QString& /*subtopicId*/) const { return _usingTutorial; }

  static TutorialId GetTutorialId(int level, SubjectType subject);
  // The backend has one subtopic for all coding levels, and goes by the player's own level.
  static QString GetSubtopicIdForProgrammingLevel(int /*level*/) { return "38cdaaee-3c0f-4b05-905a-ce3eb1146030"; }
  static void MarkTutorialAsSeenByPlayer(TutorialId tutorial, Player& player);
  static bool HasPlayerSeenTutorial(TutorialId tutorial, const Player& player);

  void AddUpdatedPlayerEvent(const Owner* owner, Event<>::Handler action) {
    UpdatedPlayerEvent.Subscribe(owner, std::move(action));
  }
  Event<> UpdatedPlayerEvent;

 private:
  std::optional<int> TakeIndexBelow(int count);

  std::atomic<int> _questionIndex = 0;
  std::atomic<bool> _usingTutorial = false;
};

}  // namespace brenzo
