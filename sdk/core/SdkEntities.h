#pragma once

namespace brenzo {

// The kind of a backend reply: it selects the parser and the cache field. The numbers are fixed, gaps included.
enum class SdkEntities {
  SERVER_STATUS = 0,
  BACKEND_HEALTH = 1,
  SPLASH_VIDEO = 2,
  USER = 3,
  PLAYER = 4,
  ANSWER = 5,
  STATS = 6,
  SUBTOPIC = 7,
  SUBTOPIC_PROGRESSION = 8,
  QUESTIONS = 9,
  QUESTION_SOLUTION = 10,
  TOKENS = 11,
  ALL_PLAYERS = 12,
  PLAYER_INTEREST = 13,
  MATHLAB_DATA = 14,
  MATHLAB_DATA_PROG = 15,
  GLOBAL_CONFIG = 17,
  LANG_CONVERT = 18,
  RESET_PASS = 19,
  DYNAMIC_LANG = 20,
  PLAYER_INTEREST_SAVE = 21,
  GRADES = 22,
  SUBJECTS = 23,
  FORCED_APP_UPDATE = 24,
  GAME_RECOMMENDATION = 27,
  ASSET_BUNDLE = 29,
  FLAG_LANG_LIST = 30,
  VIDEO_CONTENT = 31,
  MATHLAB_TOPIC = 32,
  TRACING_PROGRESSION = 33,
  DEFAUTLT = 34,
};

}  // namespace brenzo
