/*
 * Field lists that ToHashtable can turn into untyped tables, since they hold nothing but texts and
 * ints. On that path a text that was never set is left out, while an int is always present, with 0
 * as its default.
 */
#pragma once

#include "sdk/core/Record.h"

namespace brenzo {

// The legacy request bodies that start out as records.

struct UpdatePlayerDTO {
  QString username;
  QString userId;
  // A text, unlike the numeric id in BrenzoPlayerUpdateAPIBody, so a numeric id must be converted
  // first.
  QString playerId;
  int avatarIndex = 0;
  QString avatarName;
  QString SDKVersion;
  QString gender;
  int grade = 0;
  QString language;
  QString subject;
  QString mobileVersion;
  QString deviceId;
  QString token;
  QString defaultSubtopicId;
  QString game;
  QString timeZone;
  QString deviceModel;

  BRENZO_FIELDS(username, userId, playerId, avatarIndex, avatarName, SDKVersion, gender, grade, language, subject,
                mobileVersion, deviceId, token, defaultSubtopicId, game, timeZone, deviceModel)
};

struct ResetPasswordDTO {
  QString email;
  QString language;

  BRENZO_FIELDS(email, language)
};

struct GetSubtopicStatisticDTO {
  QString playerId;
  QString subject;

  BRENZO_FIELDS(playerId, subject)
};

}  // namespace brenzo
