/*
 * Appends one row for each answer and each stretch of watching, and works out scores, practice and
 * watching time from those rows on demand. No totals are stored, so there are none to keep in
 * step. Rows are dated by the database's clock, which is therefore the clock that the bounds of
 * ScoreBetween must follow.
 */
#include "local-backend/store/Activity.h"

#include <cmath>

namespace brenzo::backend {
namespace {

Score ReadScore(SQLite::Statement row) {
  // An aggregate without GROUP BY yields one row even if nothing matched. The sum is then NULL,
  // which is read as 0.
  row.executeStep();
  return {row.getColumn(0).getInt(), row.getColumn(1).getInt()};
}

}  // namespace

// Two right out of three give 66.67, rounded to 67. Without answers the result is 0 rather than a
// division by zero.
int Score::Percent() const { return answered == 0 ? 0 : static_cast<int>(std::lround(100.0 * right / answered)); }

void Activity::AddAnswer(int playerId, const Answer& answer) {
  _database.Run("INSERT INTO answers (player, subject, subtopic, question, correct, time) VALUES (?, ?, ?, ?, ?, ?)",
                playerId, answer.subject, answer.subtopic, answer.question, answer.correct, _database.Now());
}

Score Activity::ScoreIn(int playerId, const std::string& subject) const {
  return ReadScore(_database.Query("SELECT count(*), sum(correct) FROM answers WHERE player = ? AND subject = ?",
                                   playerId, subject));
}

Score Activity::ScoreBetween(int playerId, int64_t begin, int64_t end) const {
  return ReadScore(_database.Query(
      "SELECT count(*), sum(correct) FROM answers WHERE player = ? AND time >= ? AND time < ?", playerId, begin, end));
}

Practice Activity::PracticeOf(int playerId, const std::string& subject, const std::string& subtopic) const {
  Practice practice;
  SQLite::Statement rows = _database.Query(
      "SELECT question, count(*) FROM answers WHERE player = ? AND subject = ? AND subtopic = ? "
      "GROUP BY question ORDER BY max(id)",
      playerId, subject, subtopic);
  while (rows.executeStep()) {
    practice.last = rows.getColumn(0).getString();
    practice.counts[practice.last] = rows.getColumn(1).getInt();
  }
  return practice;
}

void Activity::AddWatched(int playerId, int videoId, int seconds) {
  _database.Run("INSERT INTO watched VALUES (?, ?, ?, ?)", playerId, videoId, seconds, _database.Now());
}

int Activity::WatchedSeconds(int playerId) const {
  SQLite::Statement row = _database.Query("SELECT sum(seconds) FROM watched WHERE player = ?", playerId);
  row.executeStep();
  return row.getColumn(0).getInt();
}

}  // namespace brenzo::backend
