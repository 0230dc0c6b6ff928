/*
 * Builds the HTTP requests for player data and turns reply text into records. Each builder starts
 * an Endpoint from a path, gives it the caller's token through As and ends with the verb, which
 * yields an HttpRequest; nothing is sent here. The readers take only the reply's text, so the
 * caller must match the reader to the request it made. No state is kept between calls.
 */
#include "sdk/network/endpoints/PlayerEndpoints.h"

#include "sdk/network/Endpoint.h"

namespace brenzo {

HttpRequest PlayerEndpoints::GetAllPlayers(const QString& authToken) {
  return Endpoint("/userservice/v1/player", "language").As(authToken).Get();
}

HttpRequest PlayerEndpoints::GetCurrentSubtopic(const QString& authToken, const QString& playerId) {
  // This is the one builder here that adds a query entry of its own, since a GET has no body to
  // carry the player id.
  return Endpoint("/userservice/v1/player/subtopic", "language", {{"playerId", playerId}}).As(authToken).Get();
}

HttpRequest PlayerEndpoints::CreatePlayer(const BrenzoPlayerCreateBody& body, const QString& authToken) {
  // GetAllPlayers and UpdatePlayer use this same path, so the verb alone tells listing, creating
  // and updating apart.
  return Endpoint("/userservice/v1/player", "language").As(authToken).Post(body);
}

HttpRequest PlayerEndpoints::UpdatePlayer(const BrenzoPlayerUpdateAPIBody& body, const QString& authToken) {
  return Endpoint("/userservice/v1/player", "language").As(authToken).Put(body);
}

HttpRequest PlayerEndpoints::ChangeSubject(const BrenzoPlayerChangeSubjectAPIBody& body, const QString& authToken) {
  return Endpoint("/userservice/v1/player/subject", "language").As(authToken).Put(body);
}

HttpRequest PlayerEndpoints::ChangeSubtopic(const BrenzoPlayerChangeSubtopicAPIBody& body, const QString& authToken) {
  return Endpoint("/userservice/v1/player/subtopic", "language").As(authToken).Put(body);
}

HttpRequest PlayerEndpoints::PlayerInterestSave(const BrenzoPlayerInterestAPIBody& body, const QString& authToken) {
  return Endpoint("/userservice/v1/player/interest", "language").As(authToken).Put(body);
}

HttpRequest PlayerEndpoints::PlayerLangChange(const BrenzoCurrPlayerLangChangeAPIBody& body, const QString& authToken) {
  return Endpoint("/userservice/v1/player/language", "language").As(authToken).Put(body);
}

HttpRequest PlayerEndpoints::PlayerQuestionFrequency(const BrenzoQuestionFrequencyAPIBody& body,
                                                     const QString& authToken) {
  return Endpoint("/userservice/v1/question/frequency", "language").As(authToken).Put(body);
}

std::optional<Player40> PlayerEndpoints::SaveCreatedPlayerData(const QString& reply) {
  return ReadRecord<Player40>(reply, JsonReader::General);
}

std::optional<Player40> PlayerEndpoints::UpdateCurrPlayer(const QString& reply) {
  return ReadRecord<Player40>(reply, JsonReader::General);
}

std::optional<AllPlayers> PlayerEndpoints::CachedAllPlayers(const QString& reply) {
  // This and the subtopic reader below use JsonReader::Engine, while the two Player40 readers
  // above use JsonReader::General, so the choice has to follow the record when code is copied.
  return ReadRecord<AllPlayers>(reply, JsonReader::Engine);
}

std::optional<CurrentSubtopicID> PlayerEndpoints::CachedCurrentSubtopic(const QString& reply) {
  return ReadRecord<CurrentSubtopicID>(reply, JsonReader::Engine);
}

}  // namespace brenzo
