#pragma once

#include <vector>

#include "sdk/core/Record.h"

namespace brenzo {

// A child's answers in one subject.
struct SubjectStat {
  QString subject;
  int amount = 0;
  // A percentage.
  int correct = 0;

  BRENZO_FIELDS(subject, amount, correct)
};

// The percentage of right answers in one week.
struct WeekStat {
  int week = 0;
  int correct = 0;

  BRENZO_FIELDS(week, correct)
};

// A child's statistics.
struct StatisticObject {
  std::vector<SubjectStat> subjectStat;
  std::vector<WeekStat> weekStat;

  BRENZO_FIELDS(subjectStat, weekStat)
};

// The answer to one step of a question.
struct SubquestionStatItem {
  int qnum = 0;
  int answer = 0;
  int useranswer = 0;
  float answertime = 0;
};

// One answered question.
struct StatItem : ADbObject {
  bool isDynamicTime = false;
  QString SDKVersion;
  QString subtopicId;
  QString playerId;
  QString questionId;
  // Unix time in seconds.
  double date = 0;
  QString mode;
  int grade = 0;
  int answer = 0;
  QString subject;
  QString platform;
  QString game;
  float answertime = 0;
  int attempts = 0;
  bool hasBeenSaved = false;
  std::vector<SubquestionStatItem> subquestions;
  QString sessionId;
};

// A child's answers in one subtopic.
struct SubtopicStatistic : ADbObject {
  QString PlayerId;
  int Grade = 0;
  QString LocalisedName;
  QString EnglishName;
  int AnswersCount = 0;
  double CorrectAnswersPercent = 0;
  QString Id;
};

// A level of an operation, with the stars earned in it.
struct Level {
  int LevelNumber = 0;
  int Stars = 0;
  std::vector<SubtopicStatistic> SubtopicStats;
  bool Interactable = false;
};

// An operation, and how many of its levels a child has covered.
struct Operation {
  QString LocalisedName;
  QString EnglishName;
  int LevelsCovered = 0;
  int LevelsTotal = 0;
};

// The levels that belong to a grade.
struct LevelRange : ADbObject {
  int Grade = 0;
  int LevelStart = 0;
  int LevelEnd = 0;
};

}  // namespace brenzo
