#include "sdk/manager/facades/StatisticInterface.h"

#include "sdk/network/StatisticManager.h"

namespace brenzo {

Routine StatisticInterface::DownloadSubtopicStatistic(Player player) {
  return StatisticManager::DownloadSubtopicStatistic(std::move(player));
}

void StatisticInterface::CurrentSubjectPercentage(const Owner* owner, const Player& player,
                                                  std::function<void(double)> callback, TextHandler onError) {
  StatisticManager::FetchPlayerStats(player.id, Subject::GetStringFromSubjectType(player.Subject))
      .Then(owner, [subject = player.Subject, callback, onError](const HttpResponse& response) {
        if (!response.Succeeded()) return Notify(onError, response.error);
        Notify(callback, StatisticManager::GetPercentage(subject, response.Text()));
      });
}

}  // namespace brenzo
