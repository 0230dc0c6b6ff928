/*
 * Builds the legacy statistics request, reads a subject's share out of a reply, and fills a record
 * for an answered question. That record mixes the arguments with shared state: the game name from
 * the legacy backend, the current player, and the device's clock and system. Set-up and the choice
 * of player therefore have to come first if those fields are to be filled.
 */
#include "sdk/network/StatisticManager.h"

#include <QUuid>

#include "engine/core/NumberText.h"
#include "engine/device/Device.h"
#include "sdk/core/DateExtension.h"
#include "sdk/core/JsonHelper.h"
#include "sdk/core/records/LegacyBodies.h"
#include "sdk/network/PlayerManager.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {

LegacyRequest StatisticManager::FetchPlayerStats(const QString& playerId, const QString& subject) {
  const GetSubtopicStatisticDTO body{.playerId = playerId, .subject = subject};
  return Backend::Post(SetupManager::GetBaseUrl() + "stats/getstat", JsonHelper::ToHashtable(body));
}

double StatisticManager::GetPercentage(SubjectType subject, const QString& reply) {
  StatisticSummaryDTO summary;
  summary.Init(Json::JsonDecode(reply));
  // Preschool gives 0 whatever the reply holds, and its entries aren't logged.
  if (subject == SubjectType::PreSchool) return 0;
  for (const auto& [key, value] : summary.Subjects) Log::Info("Key = " + key + ", Value = " + FormatFloat(value));
  // The key is the subject's text with "correct" joined directly to it, with no separator.
  return summary.Subjects.Value(Subject::GetStringFromSubjectType(subject) + "correct");
}

StatItem StatisticManager::SaveStatisticItem(Owner* caller, const QString& playerId, const QString& sdkVersion,
                                             bool correct, const Question& question, const std::vector<int>& subAnswers,
                                             const std::vector<float>& answerTimes, int attempts,
                                             const QString& sessionId) {
  // Missing times count as 0, so a short list of times is accepted.
  const auto timeAt = [&answerTimes](std::size_t i) { return i < answerTimes.size() ? answerTimes[i] : 0; };
  StatItem item;
  // The hash is cast to a signed 32-bit number, so the id may begin with a minus sign.
  item.id = QString::number(static_cast<qint32>(qHash(QUuid::createUuid())));
  // The given sub-answers set the length, and a sub-question missing from the question gets the
  // right answer 0. With two sub-answers and the times 1.5, 2 and 4, the sub-answers get 1.5 and
  // 2, and the item itself gets 4.
  for (std::size_t i = 0; i < subAnswers.size(); ++i) {
    item.subquestions.push_back({.qnum = static_cast<int>(i),
                                 .answer = i < question.sqList.size() ? question.sqList[i].answer : 0,
                                 .useranswer = subAnswers[i],
                                 .answertime = timeAt(i)});
  }
  item.answertime = timeAt(subAnswers.size());
  item.game = Backend::Instance().BrenzoGameName;
  item.attempts = attempts;
  item.answer = correct ? 1 : 0;
  item.date = DateExtension::ToUnixTimestamp(ThisDevice().Now().toUTC());
  item.playerId = playerId;
  item.mode = "practice";
  item.questionId = question.id;
  item.subtopicId = question.subtopicId;
  // Without a current player, subject and grade keep their defaults. The player id comes from the
  // argument and isn't compared with this player.
  if (const auto& player = PlayerManager::Instance().GetCurrentPlayer()) {
    item.subject = Subject::GetStringFromSubjectType(player->Subject);
    item.grade = player->Grade;
  }
  item.isDynamicTime = true;
  item.SDKVersion = sdkVersion;
  item.platform = ThisDevice().Facts().operatingSystem;
  item.sessionId = sessionId;
  Save(item);
  // The routine takes the item by value, so it doesn't depend on the local one. `caller` is used
  // without a check and must not be null.
  caller->Start(SendStatAndUpdateQuestions(item));
  return item;
}

Routine StatisticManager::SendStatAndUpdateQuestions(StatItem /*item*/) {
  co_await Seconds(1);
  Log::Error("THIS CODE END HERE");
}

Routine StatisticManager::DownloadSubtopicStatistic(Player /*player*/) {
  co_await Seconds(1);
  Log::Error("THIS CODE END HERE DownloadSubtopicStatistic");
}

}  // namespace brenzo
