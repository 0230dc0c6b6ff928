#pragma once

#include "sdk/manager/MonoInterface.h"
#include "sdk/manager/legacy/LegacyPlayerOperations.h"
#include "sdk/manager/legacy/LocalPlayer.h"
#include "sdk/network/endpoints/PlayerEndpoints.h"

namespace brenzo {

// The facade of the children's profiles.
class PlayerInterface : public MonoInterface<PlayerInterface>,
                        public PlayerEndpoints,
                        public LocalPlayer,
                        public LegacyPlayerOperations {
 public:
  using LegacyPlayerOperations::UpdatePlayer;
  using PlayerEndpoints::UpdatePlayer;

  static HttpRequest GetPlayerList(const QString& authToken) { return GetAllPlayers(authToken); }
  static std::optional<AllPlayers> CachedAllPlayersData(const QString& reply) { return CachedAllPlayers(reply); }
  static std::optional<Player40> UpdateCurrentPlayerData(const QString& reply) { return UpdateCurrPlayer(reply); }

  static bool isSubtopicIDsSaved() { return GetInstance().AreSubtopicsSaved(); }
};

}  // namespace brenzo
