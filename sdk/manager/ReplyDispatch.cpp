#include "sdk/manager/ReplyDispatch.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/Constants.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/manager/facades/PlayerInterface.h"
#include "sdk/manager/facades/QuestionInterface.h"
#include "sdk/manager/facades/SetupInterface.h"
#include "sdk/manager/facades/StatisticInterface.h"
#include "sdk/manager/facades/UserInterface.h"
#include "sdk/manager/queries/Lookup.h"
#include "sdk/network/TokenManager.h"

namespace brenzo {
namespace {

// Puts a parsed record into a cache field, or hands it to a function that does.
template <class T, class Target>
bool Keep(std::optional<T> record, Target& target) {
  if (!record) return false;
  if constexpr (std::is_function_v<Target>) {
    target(std::move(*record));
  } else {
    target = std::move(*record);
  }
  return true;
}

void KeepUser(const User40& user) {
  Cache().user = user;
  Prefs().SetString(Constants::EmailID, user.Email);
  Prefs().SetString(Constants::UserID, QString::number(user.Id));
}

void KeepPlayer(const Player40& player) {
  Cache().SetCurrentPlayer(player);
  Prefs().SetInt(Constants::CurrentPlayerID, player.Id);
}

void KeepPlayers(const AllPlayers& all) {
  Cache().allPlayers = all;
  const bool hasChoice = FirstWith(all.players, &Player40::Id, Prefs().GetInt(Constants::CurrentPlayerID)) != nullptr;
  if (hasChoice || all.players.empty()) return Sdk().UpdateCurrentPlayer();
  // Standing in for the chosen player does not make the first one the choice, so the preference stays.
  Cache().SetCurrentPlayer(all.players.front());
}

void KeepQuestions(Question40 set) { Cache().questionsData = std::make_shared<const Question40>(std::move(set)); }

void KeepLanguage(const CurrentLanguage& language) {
  Cache().currLang = language;
  Constants::Instance().ConvertedLang = language.language;
}

void KeepRecommendations(const GameRecommendation& games) {
  Cache().gameRecommendation = games;
  if (games.current) Prefs().SetInt("GameRecommendVersionpref", games.current->Version);
}

ObjectVariableType TypeOf(const DynamicJsonKeyValue& entry) {
  using enum ObjectVariableType;
  switch (entry.Value.kind) {
    case UntypedValue::Kind::Integer:
      return INT;
    case UntypedValue::Kind::Array:
      return ARRAY;
    case UntypedValue::Kind::Flag:
      return BOOL;
    case UntypedValue::Kind::Text:
      if (!IsWebAddress(entry.Value.text)) return STRING;
      return entry.Value.text.contains(".mp4") ? STRING_URL_VIDEO : STRING_URL_IMAGE;
    default:
      return entry.type;
  }
}

void KeepTexts(std::vector<DynamicJsonRootObject> sections) {
  for (DynamicJsonRootObject& section : sections) {
    for (DynamicJsonKeyValue& entry : section.Data) entry.type = TypeOf(entry);
  }
  Log::Info("Sections of server-driven texts: " + QString::number(sections.size()));
  Cache().dynamicJsonLangData = std::move(sections);
}

bool OnlyLog(const char* kindName) {
  Log::Info(kindName);
  return true;
}

}  // namespace

bool OnSuccessEntities(const QString& reply, SdkEntities kind) {
  using enum SdkEntities;
  SdkCache& cache = Cache();
  // clang-format off
  switch (kind) {
    case USER: return Keep(UserInterface::SaveUserData(reply), KeepUser);
    case PLAYER: return Keep(PlayerInterface::SaveCreatedPlayerData(reply), KeepPlayer);
    case ALL_PLAYERS: return Keep(PlayerInterface::CachedAllPlayersData(reply), KeepPlayers);
    case SUBTOPIC: return Keep(PlayerInterface::CachedCurrentSubtopic(reply), cache.currentSubtopicId);
    case STATS: return Keep(StatisticInterface::FetchStatisticData(reply), cache.statisticObject);
    case QUESTIONS: return Keep(QuestionInterface::CachedQuestions(reply), KeepQuestions);
    case SUBTOPIC_PROGRESSION:
      return Keep(QuestionInterface::CachedSubtopicProgressionList(reply), cache.progressionList);
    case TRACING_PROGRESSION:
      return Keep(QuestionInterface::CachedTracingProgressionList(reply), cache.tracingProgressionObject);
    case SPLASH_VIDEO: return Keep(SetupInterface::FetchVideoSplash(reply), cache.splashVideoObject);
    case PLAYER_INTEREST: return Keep(SetupInterface::FetchPlayerInterest(reply), cache.playerInterestData);
    case MATHLAB_DATA: return Keep(SetupInterface::CachedMathlabDataUpdated(reply), cache.mathLabKeyValuePair);
    case MATHLAB_DATA_PROG: return SetupInterface::CachedMathlabDataProg(reply);
    case MATHLAB_TOPIC: return Keep(SetupInterface::SelectedTopicData(reply), cache.selectedMathlabTopic);
    case GLOBAL_CONFIG: return Keep(SetupInterface::FetchConfiguration(reply), cache.globalConfig);
    case LANG_CONVERT: return Keep(SetupInterface::FetchLang(reply), KeepLanguage);
    case RESET_PASS: return Keep(SetupInterface::FetchResetPassResponse(reply), cache.resetPass);
    case DYNAMIC_LANG: return Keep(SetupInterface::CachedDynamicJsonData(reply), KeepTexts);
    case GRADES: return Keep(SetupInterface::FetchAvailableGrade(reply), cache.gradeObject);
    case SUBJECTS: return Keep(SetupInterface::FetchSubjectsForPlayer(reply), cache.subjectObject);
    case FORCED_APP_UPDATE: return Keep(SetupInterface::FetchForcedUpdate(reply), cache.forcedUpdateObj);
    case GAME_RECOMMENDATION: return Keep(SetupInterface::FetchGameRecomendation(reply), KeepRecommendations);
    case ASSET_BUNDLE: return Keep(SetupInterface::FetchAssetBundleData(reply), cache.assetBundleObject);
    case FLAG_LANG_LIST: return Keep(SetupInterface::FetchAllLanguageFlagNList(reply), cache.langFlagObject);
    case VIDEO_CONTENT: return Keep(SetupInterface::FetchVideosListDetails(reply), cache.videoContentDTO);
    case SERVER_STATUS: return OnlyLog("SERVER_STATUS");
    case QUESTION_SOLUTION: return OnlyLog("QUESTION_SOLUTION");
    case TOKENS: return OnlyLog("TOKENS");
    case PLAYER_INTEREST_SAVE: return OnlyLog("PLAYER_INTEREST_SAVE");
    case DEFAUTLT: return OnlyLog("DEFAUTLT");
    case BACKEND_HEALTH:
    case ANSWER: break;
  }
  // clang-format on
  return true;
}

void CacheHeaderDataResponse(const HttpHeaders& headers) {
  const auto valueOf = [&headers](const char* name, const QString& previous = {}) {
    const QString value = headers.Get(name).value_or(QString());
    return value.isEmpty() ? previous : value;
  };
  const HeadersResponse captured{.HeaderDateVal = valueOf("Date"),
                                 .HeaderContentVal = valueOf("Content-Type"),
                                 .HeaderContentLenVal = valueOf("Content-Length"),
                                 .HeaderConnectionVal = valueOf("Connection"),
                                 .HeaderAccessVal = valueOf("Access-Control-Allow-Origin"),
                                 .HeaderAuthVal = valueOf(Constants::Auth_token, Sdk().GetAuthToken()),
                                 .HeaderPassVal = valueOf(Constants::Passkey, Sdk().GetPassKey()),
                                 .HeaderRefreshVal = valueOf(Constants::Refresh_token, Sdk().GetRefreshToken())};
  Cache().headerResponse = captured;

  TokenManager& tokens = TokenManager::Instance();
  tokens.SetRefreshToken(captured.HeaderRefreshVal);
  tokens.SetAuthToken(captured.HeaderAuthVal);
  tokens.SetPassKey(captured.HeaderPassVal);
}

}  // namespace brenzo
