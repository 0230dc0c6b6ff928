#pragma once

#include <optional>

#include "sdk/core/records/LocalRecords.h"
#include "sdk/core/records/ProgressionRecords.h"
#include "sdk/network/legacy/Backend.h"

namespace brenzo {

// Operations on a local store of questions. The backend keeps a child's place now, so these find and change nothing.
struct LegacyQuestionOperations {
  static bool FirstTimeShowingTutorial() { return false; }
  static QString SubtopicIdFromTutorial() { return {}; }
  static void SetPlayerSubtopic(const Player&) {}
  static void SetPlayerSubtopic(const Player&, const QString& /*subtopicId*/) {}
  static void MoveToNextSubtopic(const Player&) {}
  static void ResetFailedQuestions(const QString& /*playerId*/, const QString& /*subtopicId*/ = {}) {}
  static std::optional<LegacyRequest> DownloadQuestionsForSubtopic(const QString& /*subtopicId*/) { return {}; }
  static int CountOFQuestionsINSUbtopic() { return 0; }
  static int GetSubtopicUnansweredQuestionCount(const Subtopic&, const QString& /*playerId*/, int& total) {
    total = 0;
    return 0;
  }

  // These only write to the log.
  static void SaveQuestionsForSubtopic(const QString& questions);
  static std::optional<Subtopic> GetCurrentSubtopic(const std::optional<Player>& player);
  static Routine ClearPlayerIDSAttachToPlayer();
};

}  // namespace brenzo
