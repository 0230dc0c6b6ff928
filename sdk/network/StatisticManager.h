#pragma once

#include "engine/core/Owner.h"
#include "sdk/core/records/Question.h"
#include "sdk/network/AManager.h"
#include "sdk/network/endpoints/StatisticEndpoints.h"
#include "sdk/network/legacy/Backend.h"
#include "sdk/network/legacy/LegacyStatisticQueries.h"

namespace brenzo {

// The builder for a child's statistics.
class StatisticManager : public AManager<StatisticManager>, public StatisticEndpoints, public LegacyStatisticQueries {
 public:
  static LegacyRequest FetchPlayerStats(const QString& playerId, const QString& subject);
  // A subject's share of right answers in a legacy reply; 0 when it is not there.
  static double GetPercentage(SubjectType subject, const QString& reply);

  // `answerTimes` holds a time for each sub-answer and then the question's own. The item is not sent anywhere:
  // answers reach the backend through the solution request.
  static StatItem SaveStatisticItem(Owner* caller, const QString& playerId, const QString& sdkVersion, bool correct,
                                    const Question& question, const std::vector<int>& subAnswers,
                                    const std::vector<float>& answerTimes, int attempts, const QString& sessionId);
  static Routine SendStatAndUpdateQuestions(StatItem item);
  static Routine DownloadSubtopicStatistic(Player player);
  static void UpdateQuestions() {}
};

}  // namespace brenzo
