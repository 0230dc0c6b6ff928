#pragma once

#include <vector>

#include "sdk/core/Json.h"
#include "sdk/core/OrderedMap.h"
#include "sdk/core/Record.h"

namespace brenzo {

// The parts of a legacy statistics reply. Init raises a BrenzoError for each bad or missing member and reads on.

// A child's answers in one grade or week.
struct ASummary {
  virtual ~ASummary() = default;
  virtual void Init(const JsonValue& table);

  int Grade = 0;
  int AnswersCount = 0;
  double FirstAttemptPercent = 0;
  double CorrectAnswersPercent = 0;
  QString PlayerId;
};

// A child's answers in one subtopic, beside those of the whole grade.
struct SubtopicSummary : ASummary {
  void Init(const JsonValue& table) override;

  QString LocalisedName;
  QString EnglishName;
  double GradeAnswersPercent = 0;
  double GradeAverageTime = 0;
  double AverageTime = 0;
};

// A child's answers in one level.
struct LevelSummary {
  void Init(const JsonValue& table);

  int Level = 0;
  double CorrectAnswersPercent = 0;
};

// A child's levels in one operation.
struct OperationSummary {
  void Init(const JsonValue& table);

  QString PlayerId;
  QString LocalisedName;
  QString EnglishName;
  int LevelsCovered = 0;
  int TotalLevelsCount = 0;
  std::vector<LevelSummary> Levels;
};

// The whole reply.
struct StatisticSummaryDTO {
  void Init(const JsonValue& table);

  std::vector<ASummary> Summary;
  std::vector<ASummary> Weekly;
  // Under "<subject>correct" and "<subject>amount".
  OrderedMap<float> Subjects;
  std::vector<OperationSummary> Operations;
};

// What the statistics screens make of it.
struct Summary : ADbObject {
  QString PlayerId;
  int Grade = 0;
  int QuestionsAnswered = 0;
  double FirstAttemptPercent = 0;
  double CorrectPercent = 0;
  std::vector<ASummary> Weekly;
  OrderedMap<float> Subjects;
  std::vector<OperationSummary> Operations;
};

}  // namespace brenzo
