/*
 * Stores the players of an account and what belongs to them: interests, a place in each subject
 * and, for the account as a whole, finished rounds. Place and FinishedRounds turn a missing row
 * into an empty text or 0, so nothing has to be set up for a new player. The writes to these side
 * tables lean on their primary keys: REPLACE overwrites the row with the same key instead of
 * adding a second.
 */
#include "local-backend/store/Players.h"

namespace brenzo::backend {

// The caller's id and date are overwritten. The account must exist, or the foreign key makes the
// insert fail.
Player Players::Add(Player player) {
  player.created = _database.Now();
  _database.Run(
      "INSERT INTO players (account, nickname, gender, grade, subject, avatar_name, avatar_index, level, "
      "questions_per_session, language, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      player.accountId, player.nickname, player.gender, player.grade, player.subject, player.avatarName,
      player.avatarIndex, player.level, player.questionsPerSession, player.language, player.created);
  player.id = _database.LastInsertedId();
  return player;
}

// The owning account and the creation date are not written, so a player can't change accounts this
// way.
void Players::Save(const Player& player) {
  _database.Run(
      "UPDATE players SET nickname = ?, gender = ?, grade = ?, subject = ?, avatar_name = ?, avatar_index = ?, "
      "level = ?, questions_per_session = ?, language = ? WHERE id = ?",
      player.nickname, player.gender, player.grade, player.subject, player.avatarName, player.avatarIndex, player.level,
      player.questionsPerSession, player.language, player.id);
}

std::vector<Player> Players::Of(int accountId) const {
  std::vector<Player> players;
  SQLite::Statement rows = _database.Query("SELECT * FROM players WHERE account = ? ORDER BY id", accountId);
  while (rows.executeStep()) {
    players.push_back({
        .id = rows.getColumn("id").getInt(),
        .accountId = accountId,
        .nickname = rows.getColumn("nickname").getString(),
        .gender = rows.getColumn("gender").getString(),
        .grade = rows.getColumn("grade").getInt(),
        .subject = rows.getColumn("subject").getString(),
        .avatarName = rows.getColumn("avatar_name").getString(),
        .avatarIndex = rows.getColumn("avatar_index").getInt(),
        .level = rows.getColumn("level").getInt(),
        .questionsPerSession = rows.getColumn("questions_per_session").getInt(),
        .language = rows.getColumn("language").getString(),
        .created = rows.getColumn("created").getInt64(),
    });
  }
  return players;
}

void Players::SetInterests(int playerId, const std::vector<int>& interests) {
  // The new list replaces the old one entirely, and an empty list just clears it.
  _database.Run("DELETE FROM interests WHERE player = ?", playerId);
  // REPLACE tolerates duplicates: 3, 3, 5 is stored as 3 and 5, where a plain INSERT would fail on
  // the second 3.
  for (const int interest : interests) _database.Run("REPLACE INTO interests VALUES (?, ?)", playerId, interest);
}

std::vector<int> Players::Interests(int playerId) const {
  std::vector<int> interests;
  // ORDER BY 1 sorts by the first column, so the numbers come back ascending and not in the order
  // given to SetInterests.
  SQLite::Statement rows = _database.Query("SELECT interest FROM interests WHERE player = ? ORDER BY 1", playerId);
  while (rows.executeStep()) interests.push_back(rows.getColumn(0).getInt());
  return interests;
}

void Players::SetPlace(int playerId, const std::string& subject, const std::string& subtopic) {
  // The key is player and subject, so each subject keeps one place, the latest.
  _database.Run("REPLACE INTO places VALUES (?, ?, ?)", playerId, subject, subtopic);
}

std::string Players::Place(int playerId, const std::string& subject) const {
  SQLite::Statement row =
      _database.Query("SELECT subtopic FROM places WHERE player = ? AND subject = ?", playerId, subject);
  return row.executeStep() ? row.getColumn(0).getString() : "";
}

void Players::FinishRound(int accountId, const std::string& subtopic) {
  // The first finished round finds no row, counts it as 0 and stores 1. The key is the account, so
  // all its players add to the same count.
  _database.Run("REPLACE INTO rounds VALUES (?, ?, ?)", accountId, subtopic, FinishedRounds(accountId, subtopic) + 1);
}

int Players::FinishedRounds(int accountId, const std::string& subtopic) const {
  SQLite::Statement row =
      _database.Query("SELECT finished FROM rounds WHERE account = ? AND subtopic = ?", accountId, subtopic);
  return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

}  // namespace brenzo::backend
