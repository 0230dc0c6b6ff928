#pragma once

#include <optional>

#include "sdk/core/records/LocalRecords.h"
#include "sdk/core/records/StatisticRecords.h"
#include "sdk/core/records/SummaryRecords.h"

namespace brenzo {

// Queries over a local store of answers. The backend keeps the answers now, so these find nothing.
struct LegacyStatisticQueries {
  using MaybePlayer = std::optional<Player>;

  static std::vector<Operation> GetOperations(bool /*includeStats*/, const MaybePlayer&) { return {}; }
  static std::vector<Level> GetLevels(const QString& /*operation*/, const MaybePlayer&, bool /*includeStats*/,
                                      bool /*levelUnlock*/, int /*playerLevel*/) {
    return {};
  }
  static std::vector<Level> GetLowerGradeLevels(int /*grade*/, const QString& /*operation*/) { return {}; }
  static std::vector<Level> GetHigherGradeLevels(int /*grade*/, const QString& /*operation*/, bool /*levelUnlock*/,
                                                 const MaybePlayer&) {
    return {};
  }
  static int GetLevelCountForOperation(const QString& /*operation*/, int /*grade*/) { return 1; }
  static std::optional<Summary> GetSummary(const QString& /*playerId*/, int /*grade*/) { return std::nullopt; }
  static std::optional<Summary> GetMathSummary(const QString& /*playerId*/, int /*grade*/) { return std::nullopt; }
  static std::optional<Summary> GetSummaryFromHashtable(const JsonValue&, int /*grade*/, bool /*useDefaultGrade*/) {
    return std::nullopt;
  }
  static void MarkAllQuestionsBeforeLevelAsSeen(int /*level*/, int /*questionsSeen*/, const MaybePlayer&) {}
};

}  // namespace brenzo
