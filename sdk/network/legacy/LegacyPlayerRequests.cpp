#include "sdk/network/legacy/LegacyPlayerRequests.h"

#include "engine/device/Device.h"
#include "sdk/core/DateExtension.h"
#include "sdk/core/JsonHelper.h"
#include "sdk/core/records/LegacyBodies.h"
#include "sdk/network/BrenzoBackend.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {

using JsonHelper::Table;

LegacyRequest LegacyPlayerRequests::CreatePlayer(const QString& userId, const QString& sdkVersion, int avatarIndex,
                                                 const QString& avatarName, const QString& nickname,
                                                 const QString& grade, GenderType gender,
                                                 const QString& deviceIdentifier, const QString& token,
                                                 const QString& game, SubjectType subject,
                                                 const QString& deviceLanguage) {
  return Backend::Post(SetupManager::GetBaseUrl() + "user/addplayer",
                       Table({{"username", nickname},
                              {"userId", userId},
                              {"SDKVersion", sdkVersion},
                              {"grade", grade},
                              {"gender", Gender::GetStringFromGenderType(gender)},
                              {"avatarIndex", avatarIndex},
                              {"avatarName", avatarName},
                              {"deviceId", deviceIdentifier},
                              {"token", token},
                              {"mobileVersion", ThisDevice().Facts().operatingSystem},
                              {"game", game},
                              {"level", 1},
                              {"subject", Subject::GetStringFromSubjectType(subject)},
                              {"language", deviceLanguage},
                              {"deviceModel", ThisDevice().Facts().model},
                              {"timeZone", TimeZone()}}));
}

LegacyRequest LegacyPlayerRequests::UpdatePlayer(const Player& player, const QString& deviceIdentifier,
                                                 const QString& token, const QString& game, const QString& sdkVersion,
                                                 SubjectType subject, const QString& language) {
  const UpdatePlayerDTO body{.username = player.Nickname,
                             .userId = player.UserId,
                             .playerId = player.id,
                             .avatarIndex = player.avatarIndex,
                             .avatarName = player.avatarName,
                             .SDKVersion = sdkVersion,
                             .gender = Gender::GetStringFromGenderType(player.Gender),
                             .grade = player.Grade,
                             .language = language,
                             .subject = Subject::GetStringFromSubjectType(subject),
                             .mobileVersion = ThisDevice().Facts().operatingSystem,
                             .deviceId = deviceIdentifier,
                             .token = token,
                             .defaultSubtopicId = player.subtopicId,
                             .game = game,
                             .timeZone = TimeZone(),
                             .deviceModel = ThisDevice().Facts().model};
  return Backend::Post(SetupManager::GetBaseUrl() + "user/updateplayer", JsonHelper::ToHashtable(body));
}

LegacyRequest LegacyPlayerRequests::GetQuestionProgression(const QString& grade, const QString& subject,
                                                           const QString& language) {
  return Backend::Get(
      WithQuery("apis/v2.0/question/progression", {{"grade", grade}, {"subject", subject}, {"language", language}}));
}

QString LegacyPlayerRequests::TimeZone() { return DateExtension::TimeZoneText(ThisDevice().Now()); }

}  // namespace brenzo
