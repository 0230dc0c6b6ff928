#pragma once

#include "sdk/core/records/LocalRecords.h"
#include "sdk/network/legacy/Backend.h"

namespace brenzo {

// The legacy requests about the children's profiles.
struct LegacyPlayerRequests {
  static LegacyRequest CreatePlayer(const QString& userId, const QString& sdkVersion, int avatarIndex,
                                    const QString& avatarName, const QString& nickname, const QString& grade,
                                    GenderType gender, const QString& deviceIdentifier, const QString& token,
                                    const QString& game, SubjectType subject, const QString& deviceLanguage);
  static LegacyRequest UpdatePlayer(const Player& player, const QString& deviceIdentifier, const QString& token,
                                    const QString& game, const QString& sdkVersion, SubjectType subject,
                                    const QString& language);
  static LegacyRequest GetQuestionProgression(const QString& grade, const QString& subject, const QString& language);

  // The device's offset from UTC in whole hours; a half goes to the even neighbour.
  static QString TimeZone();
};

}  // namespace brenzo
