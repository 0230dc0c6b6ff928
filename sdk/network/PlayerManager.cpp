/*
 * Copies the given player into memory as the current one, or fills a new record from separate
 * values; Save keeps nothing, so the copy in memory is what later reads of the current player get.
 */
#include "sdk/network/PlayerManager.h"

namespace brenzo {

void PlayerManager::SaveCurrentPlayer(const Player& player) {
  _player = player;
  Save(player);
}

Player PlayerManager::SavePlayer(const QString& userId, const QString& id, int avatarIndex, const QString& avatarName,
                                 const QString& nickname, int grade, GenderType gender, SubjectType subject) {
  Player player;
  player.id = id;
  player.UserId = userId;
  player.avatarIndex = avatarIndex;
  player.avatarName = avatarName;
  player.Nickname = nickname;
  player.Grade = grade;
  player.Gender = gender;
  player.Subject = subject;
  Save(player);
  return player;
}

}  // namespace brenzo
