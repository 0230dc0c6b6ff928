#pragma once

#include "sdk/manager/Callbacks.h"
#include "sdk/manager/MonoInterface.h"
#include "sdk/network/endpoints/StatisticEndpoints.h"
#include "sdk/network/legacy/LegacyStatisticQueries.h"

namespace brenzo {

// The facade of the statistics area.
class StatisticInterface : public MonoInterface<StatisticInterface>,
                           public StatisticEndpoints,
                           public LegacyStatisticQueries {
 public:
  static Routine DownloadSubtopicStatistic(Player player);
  // Fetches the share of right answers in the player's subject over the legacy path. One of the two is called.
  void CurrentSubjectPercentage(const Owner* owner, const Player& player, std::function<void(double)> callback,
                                TextHandler onError);
};

}  // namespace brenzo
