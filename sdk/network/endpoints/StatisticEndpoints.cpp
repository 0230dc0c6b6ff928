/*
 * Builds an authorised GET for one player's statistics, with the player id in the query, and reads
 * the reply into a StatisticObject through JsonReader::Engine.
 */
#include "sdk/network/endpoints/StatisticEndpoints.h"

#include "sdk/network/Endpoint.h"

namespace brenzo {

HttpRequest StatisticEndpoints::Statistics(const QString& authToken, const QString& playerId) {
  return Endpoint("/productservice/v1/statistics", "l", {{"playerId", playerId}}).As(authToken).Get();
}

std::optional<StatisticObject> StatisticEndpoints::FetchStatisticData(const QString& reply) {
  return ReadRecord<StatisticObject>(reply, JsonReader::Engine);
}

}  // namespace brenzo
