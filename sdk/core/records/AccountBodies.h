/*
 * Plain data whose BRENZO_FIELDS line decides what is sent: ForEachField visits the listed members
 * in that order and uses their C++ names as JSON names. Renaming or reordering a member therefore
 * changes the request, and a member missing from the list is never written. With WriteRecord,
 * members that were not filled in still go out, texts as "" and numbers as 0.
 */
#pragma once

#include <vector>

#include "sdk/core/Record.h"

namespace brenzo {

// The bodies of the requests about the account and its children.

struct BrenzoUserAPIBodyDTO {
  QString email;
  QString language;
  QString locale;
  QString game;
  QString sdk_version;
  // An int and not a bool, so it is written as 0 or 1 rather than false or true.
  int terms_confirmed = 0;
  QString onboarding_collection_id;

  BRENZO_FIELDS(email, language, locale, game, sdk_version, terms_confirmed, onboarding_collection_id)
};

struct BrenzoLogInAPIBody {
  QString email;
  QString password;

  BRENZO_FIELDS(email, password)
};

struct BrenzoOTPGenerateAPIBody {
  QString gameid;
  QString email;

  BRENZO_FIELDS(gameid, email)
};

struct BrenzoVerifyOTPAPIBody {
  QString gameid;
  QString email;
  QString otp;

  BRENZO_FIELDS(gameid, email, otp)
};

struct BrenzoUserLangChangeAPIBody {
  QString language;

  BRENZO_FIELDS(language)
};

struct BrenzoPassChangeAPIBody {
  QString newPassword;
  QString oldPassword;

  BRENZO_FIELDS(newPassword, oldPassword)
};

struct BrenzoResetPassAPIBody {
  QString email;

  BRENZO_FIELDS(email)
};

// Carries no id, unlike the update body below, which also leaves out level, language and the
// device details.
struct BrenzoPlayerCreateBody {
  QString nickname;
  QString gender;
  int grade = 0;
  QString subject;
  QString avatar_name;
  int avatar_index = 0;
  int level = 0;
  QString os_version;
  QString language;
  QString game;
  QString device_id;
  QString device_model;
  QString time_zone;
  QString sdk_version;

  BRENZO_FIELDS(nickname, gender, grade, subject, avatar_name, avatar_index, level, os_version, language, game,
                device_id, device_model, time_zone, sdk_version)
};

struct BrenzoPlayerUpdateAPIBody {
  // A number here, so it is written without quotes; 0 is sent as it is when no id was filled in.
  int id = 0;
  QString nickname;
  QString gender;
  int grade = 0;
  QString subject;
  QString avatar_name;
  int avatar_index = 0;

  BRENZO_FIELDS(id, nickname, gender, grade, subject, avatar_name, avatar_index)
};

struct BrenzoPlayerChangeSubjectAPIBody {
  int id = 0;
  QString subject;

  BRENZO_FIELDS(id, subject)
};

struct BrenzoPlayerChangeSubtopicAPIBody {
  int id = 0;
  QString subtopic_id;

  BRENZO_FIELDS(id, subtopic_id)
};

struct BrenzoPlayerInterestAPIBody {
  int id = 0;
  // Written as a list of numbers, such as [3,5]; an empty vector gives [] and the member stays in
  // the text.
  std::vector<int> interests;

  BRENZO_FIELDS(id, interests)
};

struct BrenzoCurrPlayerLangChangeAPIBody {
  int id = 0;
  QString language;

  BRENZO_FIELDS(id, language)
};

struct BrenzoQuestionFrequencyAPIBody {
  int id = 0;
  int frequency = 0;

  BRENZO_FIELDS(id, frequency)
};

}  // namespace brenzo
