/*
 * Plain records that WriteRecord can turn into JSON, with member names and order taken from each
 * BRENZO_FIELDS list. The spelling and type of every member are part of the request, so similar
 * fields must not be unified across the bodies. Defaults are written as well, so a caller has to
 * fill in whatever should not go out as "" or 0.
 */
#pragma once

#include "sdk/core/Record.h"

namespace brenzo {

// The bodies of the requests about questions and content. The backend names and types a player's id differently in
// almost every one.

struct BrenzoFetchQuestAPIBody {
  QString subtopic_id;

  BRENZO_FIELDS(subtopic_id)
};

struct BrenzoSubtopicProgressAPIBody {
  QString subject;
  int grade = 0;
  QString language;

  BRENZO_FIELDS(subject, grade, language)
};

// WriteRecord keeps the fraction of answer_time, so 2.5 stays 2.5. ToHashtable has no overload for
// double and would convert it to the int 2.
struct BrenzoSubmitSolutionAPIBody {
  QString player_id;
  QString question_id;
  QString subtopic_id;
  QString game;
  // 1 for right, 0 for wrong.
  int answer = 0;
  int grade = 0;
  QString mode;
  QString subject;
  QString platform;
  // Seconds.
  double answer_time = 0;
  int attempts = 0;
  QString sdk_version;
  QString session_id;
  QString category;

  BRENZO_FIELDS(player_id, question_id, subtopic_id, game, answer, grade, mode, subject, platform, answer_time,
                attempts, sdk_version, session_id, category)
};

struct BrenzoPreschoolSubmitSolutionAPIBody {
  QString subject;
  QString sub_subject;
  QString character;
  QString player_id;
  // A text here, while UserID in BrenzoASABody is a number.
  QString user_id;
  QString game_id;
  QString language;

  BRENZO_FIELDS(subject, sub_subject, character, player_id, user_id, game_id, language)
};

struct BrenzoSelectedMathlabTopicAPIBody {
  QString language;
  int grade = 0;
  QString subject;
  QString operation;

  BRENZO_FIELDS(language, grade, subject, operation)
};

struct BrenzoMathLabAPIBody {
  QString language;
  int grade = 0;
  QString subject;

  BRENZO_FIELDS(language, grade, subject)
};

struct BrenzoAssetAPIBody {
  QString os_version;
  QString event_type;
  int grade = 0;
  QString locale;
  QString subject;

  BRENZO_FIELDS(os_version, event_type, grade, locale, subject)
};

struct BrenzoTracingProgressionAPIBody {
  QString subject;
  // A text, so player 7 is written as "7"; the two video bodies below write the bare number 7.
  QString playerID;

  BRENZO_FIELDS(subject, playerID)
};

struct BrenzoVideoContentAPIBody {
  int pid = 0;

  BRENZO_FIELDS(pid)
};

struct BrenzoVideoConsumedAPIBody {
  int VideoID = 0;
  int ScreenTime = 0;
  int PlayerID = 0;

  BRENZO_FIELDS(VideoID, ScreenTime, PlayerID)
};

struct BrenzoASABody {
  QString SessionID;
  // Written as one text: JSON placed here is escaped, so {"a":1} goes out as "{\"a\":1}" and not
  // as a nested table.
  QString AttributionData;
  int UserID = 0;
  QString GameID;
  QString SDKVersion;
  // "ASA" or "FDL".
  QString FlowType;

  BRENZO_FIELDS(SessionID, AttributionData, UserID, GameID, SDKVersion, FlowType)
};

}  // namespace brenzo
