#pragma once

#include <optional>

#include "engine/network/HttpMessages.h"
#include "sdk/core/records/StatisticRecords.h"

namespace brenzo {

// The request for a child's statistics, and the reader of its reply.
struct StatisticEndpoints {
  static HttpRequest Statistics(const QString& authToken, const QString& playerId);

  // Each reader gives nothing for a reply that is not of its shape.
  static std::optional<StatisticObject> FetchStatisticData(const QString& reply);
};

}  // namespace brenzo
