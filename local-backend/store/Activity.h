#pragma once

#include <map>
#include <string>

#include "local-backend/store/Database.h"

namespace brenzo::backend {

// An answered question. A traced character is one too: its album is the subtopic and it is always right.
struct Answer {
  std::string subject;
  std::string subtopic;
  std::string question;
  bool correct = false;
};

// How many answers there were, and how many of them were right.
struct Score {
  int answered = 0;
  int right = 0;

  int Percent() const;
};

// How often a child answered each question of a subtopic, and which one last.
struct Practice {
  std::map<std::string, int> counts;
  std::string last;
};

// What the children have done: their answers and the time that they watched videos.
class Activity {
 public:
  explicit Activity(Database& database) : _database(database) {}

  void AddAnswer(int playerId, const Answer& answer);
  Score ScoreIn(int playerId, const std::string& subject) const;
  // Over all subjects, from `begin` up to but not including `end`.
  Score ScoreBetween(int playerId, int64_t begin, int64_t end) const;
  Practice PracticeOf(int playerId, const std::string& subject, const std::string& subtopic) const;

  void AddWatched(int playerId, int videoId, int seconds);
  int WatchedSeconds(int playerId) const;

 private:
  Database& _database;
};

}  // namespace brenzo::backend
