#include "sdk/network/legacy/LegacyQuestionOperations.h"

#include "sdk/core/BrenzoLog.h"

namespace brenzo {

void LegacyQuestionOperations::SaveQuestionsForSubtopic(const QString& /*questions*/) {
  BrenzoLog::write("Questions saved for the selected subtopic", BrenzoLogType::Debug);
}

std::optional<Subtopic> LegacyQuestionOperations::GetCurrentSubtopic(const std::optional<Player>& player) {
  if (player) {
    Log::Info("Current subtopic " + player->currentSubtopicID + ", sequence " +
              QString::number(player->sequenceOfCurrentSubtopic) + ", default subtopic " + player->subtopicId);
  }
  return std::nullopt;
}

Routine LegacyQuestionOperations::ClearPlayerIDSAttachToPlayer() {
  constexpr double kSecondsBetweenLines = 5;
  Log::Info("ClearPlayerIDSAttachToPlayer begins");
  co_await Seconds(kSecondsBetweenLines);
  Log::Info("ClearPlayerIDSAttachToPlayer ends");
}

}  // namespace brenzo
