/*
 * Declares stateless builders that turn a token, with a body or an id where needed, into an
 * HttpRequest, and readers that turn reply text into optional records. The caller sends the
 * request itself and then passes the text of the reply to the reader that fits it.
 */
#pragma once

#include <optional>

#include "engine/network/HttpMessages.h"
#include "sdk/core/records/AccountBodies.h"
#include "sdk/core/records/AccountRecords.h"

namespace brenzo {

// The requests about the children's profiles, and the readers of their replies.
struct PlayerEndpoints {
  static HttpRequest GetAllPlayers(const QString& authToken);
  // The player is named by an id in the query here, while the requests that take a body have no
  // separate id parameter.
  static HttpRequest GetCurrentSubtopic(const QString& authToken, const QString& playerId);
  static HttpRequest CreatePlayer(const BrenzoPlayerCreateBody& body, const QString& authToken);
  static HttpRequest UpdatePlayer(const BrenzoPlayerUpdateAPIBody& body, const QString& authToken);
  static HttpRequest ChangeSubject(const BrenzoPlayerChangeSubjectAPIBody& body, const QString& authToken);
  static HttpRequest ChangeSubtopic(const BrenzoPlayerChangeSubtopicAPIBody& body, const QString& authToken);
  static HttpRequest PlayerInterestSave(const BrenzoPlayerInterestAPIBody& body, const QString& authToken);
  static HttpRequest PlayerLangChange(const BrenzoCurrPlayerLangChangeAPIBody& body, const QString& authToken);
  static HttpRequest PlayerQuestionFrequency(const BrenzoQuestionFrequencyAPIBody& body, const QString& authToken);

  // Each reader gives nothing for a reply that is not of its shape.
  static std::optional<Player40> SaveCreatedPlayerData(const QString& reply);
  // It changes no player by itself: it reads the reply into the same record type, and in the same
  // way, as SaveCreatedPlayerData.
  static std::optional<Player40> UpdateCurrPlayer(const QString& reply);
  static std::optional<AllPlayers> CachedAllPlayers(const QString& reply);
  static std::optional<CurrentSubtopicID> CachedCurrentSubtopic(const QString& reply);
};

}  // namespace brenzo
