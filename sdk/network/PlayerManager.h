#pragma once

#include "sdk/network/AManager.h"
#include "sdk/network/endpoints/PlayerEndpoints.h"
#include "sdk/network/legacy/LegacyPlayerRequests.h"

namespace brenzo {

// The builder for the children's profiles. It also holds the local player of the legacy operations, which is not the
// central manager's current player.
class PlayerManager : public AManager<PlayerManager>, public PlayerEndpoints, public LegacyPlayerRequests {
 public:
  using LegacyPlayerRequests::CreatePlayer;
  using LegacyPlayerRequests::UpdatePlayer;
  using PlayerEndpoints::CreatePlayer;
  using PlayerEndpoints::UpdatePlayer;

  const std::optional<Player>& GetCurrentPlayer() const { return _player; }
  void SaveCurrentPlayer(const Player& player);
  // Builds the record; it does not become current.
  static Player SavePlayer(const QString& userId, const QString& id, int avatarIndex, const QString& avatarName,
                           const QString& nickname, int grade, GenderType gender, SubjectType subject);

  // There is no local store of players.
  static std::vector<Player> GetPlayers(const QString& /*filter*/) { return {}; }
  static std::optional<Player> SetCurrentPlayer(const QString& /*id*/) { return std::nullopt; }
  static void ClearExistingPlayers() {}

 private:
  std::optional<Player> _player;
};

}  // namespace brenzo
