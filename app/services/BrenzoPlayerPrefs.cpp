/*
 * Passes reads, writes and deletions on to the preference store, and adds two things of its own.
 * DeleteAll also clears the account's tokens, which lie in a different store. IsAppKey tells the
 * app's own keys from other names with the help of two tables, one of whole keys and one of
 * prefixes. The tables are kept by hand, so a new key is unknown to IsAppKey until it is added to
 * one of them.
 */
#include "app/services/BrenzoPlayerPrefs.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStorage.h"
#include "sdk/core/Constants.h"

namespace brenzo::BrenzoPlayerPrefs {
namespace {

// These are the stored texts and not the names of constants: "AppHomeScreenJson" is the text of
// HOMESCREENJSON. Case counts, so "SELECTEDGRADE" and "SelectedGrade" are two different keys and
// both are needed. The search goes through the whole table, so the order has no effect on the
// result.
constexpr const char* kAppKeys[] = {"allSubtopicsData",
                                    "ANDROID_REVIEW_DONE",
                                    "ANDROID_SESSION_COUNT",
                                    "AppHomeScreenJson",
                                    "ASA_DATA",
                                    "AvatarShown",
                                    "brenzo_baseSaved",
                                    "brenzo_correctanswers",
                                    "brenzo_deviceId",
                                    "brenzo_googleClassroomType",
                                    "brenzo_playerId",
                                    "BRENZO_QUESTION_FREQUENCY",
                                    "brenzo_screen",
                                    "brenzo_skippedSignup",
                                    "brenzo_termsAccepted",
                                    "brenzo_userId",
                                    "BrenzoLastPlayLong",
                                    "BrenzoStatsDownloadedFirstTime",
                                    "BrenzoTimesPlayed",
                                    "CAMEFROMPLANSCREEN",
                                    "COM_FREQ",
                                    "crossPromotionActive",
                                    "crossPromotionCurrentDate",
                                    "crossPromotionDisplayLimit",
                                    "crossPromotionLink",
                                    "crossPromotionSessionInterval",
                                    "crossPromotionShown",
                                    "CurrentPlayerID",
                                    "CurrentPlayerSubtopicID",
                                    "DEFAULT_PLAYER",
                                    "Email_ID",
                                    "EmailTerms",
                                    "FIRST_TIME_APP_OPEN",
                                    "GameRecommendVersionpref",
                                    "GENERIC_SUBJECT",
                                    "GiveUpClicked",
                                    "Homescreen_scroll",
                                    "HomeScreenGames",
                                    "Music",
                                    "NAMESCREEN",
                                    "ONBOARDINGCOMPLETED",
                                    "PermissionDeniedAndDontAskAgain",
                                    "PlayersEmail",
                                    "POST_INTEREST",
                                    "SavedOnBoardingPanel",
                                    "SelectedAvatar",
                                    "SELECTEDGRADE",
                                    "SelectedGrade",
                                    "SelectedGradeNum",
                                    "SelectedInterest",
                                    "SelectedLevelName",
                                    "SelectedSubject",
                                    "SelectedSubjectId",
                                    "SelecteLevelNum",
                                    "sessionsWithoutCrossPromotion",
                                    "TutIndex"};

// These are followed by the id of a player or of a shop series, or by a name of the bubble game's or the rate prompt's.
constexpr const char* kAppKeyPrefixes[] = {"brenzo_CurrentProgrammingLevel",
                                           "brenzo_QuestionsSeenInLevel",
                                           "brenzo_SubtopicBeforeTutorial",
                                           "brenzoavatar_",
                                           "BrenzoReward-",
                                           "bubbles_",
                                           "RatePrompt_"};

}  // namespace

bool HasKey(const QString& key) { return Prefs().HasKey(key); }

// The type of the argument chooses how the value is stored. A double fits the int and the float
// version equally well and does not compile, so write 0.5f or cast.
void SavePrefs(const QString& key, int value) { Prefs().SetInt(key, value); }
void SavePrefs(const QString& key, float value) { Prefs().SetFloat(key, value); }
void SavePrefs(const QString& key, const QString& value) { Prefs().SetString(key, value); }

// The key does not tell which type was saved under it, so the caller has to pick the getter that
// matches the SavePrefs call.
int GetIntPrefs(const QString& key) { return Prefs().GetInt(key); }
float GetFloatPrefs(const QString& key) { return Prefs().GetFloat(key); }
QString GetStringPrefs(const QString& key) { return Prefs().GetString(key); }

void DeleteKey(const QString& key) { Prefs().DeleteKey(key); }

// Each key goes through the single-key version above. An empty list changes nothing.
void DeleteKey(const QStringList& keys) {
  for (const QString& key : keys) DeleteKey(key);
}

void DeleteAll() {
  Prefs().DeleteAll();
  // The tokens are not in the preferences, so clearing those alone would leave the account's
  // tokens on the device.
  for (const char* token : {Constants::Auth_token, Constants::Refresh_token, Constants::Passkey})
    Secrets().Delete(token);
}

// A key belongs to the app if it equals a whole key or starts with a prefix. "bubbles_x" matches
// through "bubbles_", while "bubbles" matches nothing. The bare prefix counts too, and the empty
// text does not. Case counts here as well: "Music" is an app key and "music" is not.
bool IsAppKey(const QString& key) {
  return std::ranges::any_of(kAppKeys, [&](const char* own) { return key == own; }) ||
         std::ranges::any_of(kAppKeyPrefixes, [&](const char* prefix) { return key.startsWith(prefix); });
}

}  // namespace brenzo::BrenzoPlayerPrefs
