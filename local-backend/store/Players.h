#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local-backend/store/Database.h"

namespace brenzo::backend {

// A child's profile.
struct Player {
  int id = 0;
  int accountId = 0;
  std::string nickname;
  std::string gender;
  int grade = 0;
  std::string subject;
  std::string avatarName;
  int avatarIndex = 0;
  int level = 1;  // the highest coding level reached
  int questionsPerSession = 1;
  std::string language;
  int64_t created = 0;
};

// The stored children, with their interests and their place in each subject.
class Players {
 public:
  explicit Players(Database& database) : _database(database) {}

  // Gives the child back with its id and date.
  Player Add(Player player);
  void Save(const Player& player);
  // Children are only ever found through their account.
  std::vector<Player> Of(int accountId) const;

  void SetInterests(int playerId, const std::vector<int>& interests);
  std::vector<int> Interests(int playerId) const;

  void SetPlace(int playerId, const std::string& subject, const std::string& subtopic);
  // Empty until the child has been moved.
  std::string Place(int playerId, const std::string& subject) const;

  // How often a family has left a subtopic. It is counted per account, as a request for questions names no child.
  void FinishRound(int accountId, const std::string& subtopic);
  int FinishedRounds(int accountId, const std::string& subtopic) const;

 private:
  Database& _database;
};

}  // namespace brenzo::backend
