/*
 * Holds the shared strings as inline constants, so that all files that include them use one
 * definition, and declares one function that works out the locale when called. Stored data is
 * found by a constant's text and not by its name, and the two differ in several places, so
 * changing a text cuts the app off from what was saved under it.
 */
#pragma once

#include <QString>

// Names of preferences, stored values and JSON members that several parts of the app share.
namespace brenzo::BrenzoConstants {

inline constexpr char SETTTINGSJSON[] = "SettingsJson";
inline constexpr char USERFLOWJSON[] = "UserFlowJson";
inline constexpr char HOMESCREENJSON[] = "AppHomeScreenJson";
// The trailing 1 is part of the stored name.
inline constexpr char ONBOARDINGJSON[] = "OnboardingJson1";
inline constexpr char ONBOARDINGCOLLECTIONID[] = "OnboardingCollectionId";
inline constexpr char SDKVERSION[] = "SDKVersion";
inline constexpr char GETSTARTEDSCREEN[] = "GETSTARTEDSCREEN";
inline constexpr char GRADESCREEN[] = "GRADESCREEN";
inline constexpr char INTERESTSCREEN[] = "INTERESTSCREEN";
inline constexpr char SUBJECTSCREEN[] = "SUBJECTSCREEN";
inline constexpr char EMAILSCREEN[] = "EMAILSCREEN";
inline constexpr char NAMESCREEN[] = "NAMESCREEN";
inline constexpr char ONBOARDINGSTARTED[] = "ONBOARDINGSTARTED";
inline constexpr char ONBOARDINGREACHED[] = "ONBOARDINGREACHED";
inline constexpr char ONBOARDPARENTALCONTROL[] = "ONBOARDPARENTALCONTROL";
inline constexpr char CAMEFROMPLANSCREEN[] = "CAMEFROMPLANSCREEN";
inline constexpr char MinGameVersion[] = "minGameVersion";
inline constexpr char CurrGameVersion[] = "currGameVersion";
inline constexpr char SoundAssetsVersion[] = "SoundAssetsVersion";
inline constexpr char LocaleVersion[] = "LocaleVersion";
inline constexpr char CONSECUTIVEWRONGANSWER[] = "consecutiveWrongAnswer";
// The text has nothing in common with the constant's name, so search for "AppsGroup" as well when
// tracing its use.
inline constexpr char SCREENNAMEFORAUTOLOGIN[] = "AppsGroup";
inline constexpr char PLAYERPREFSFORSOUNDASSETS[] = "PLAYERPREFSFORSOUNDASSETS";
inline constexpr char AssetsVersion[] = "AssetsVersion";
inline constexpr char EMAIL[] = "EMAIL";
// The text lacks the "NO" of the name. It is also one of the app's own keys in
// BrenzoPlayerPrefs.cpp, which repeats the text by hand, so both places have to change together.
inline constexpr char SELECTEDGRADENO[] = "SELECTEDGRADE";
inline constexpr char GENERIC_SUBJECT[] = "GENERIC_SUBJECT";
inline constexpr char ONBOARDINGCOMPLETED[] = "ONBOARDINGCOMPLETED";
inline constexpr char EVENT_TYPE[] = "sounds";
inline constexpr char OS_VERSION[] = "os_version";
inline constexpr char INT_GRADE[] = "INT_GRADE";
inline constexpr char DEFAULT_PLAYER[] = "DEFAULT_PLAYER";
// AppSession::Orientation returns this or the next text, and analytics sends it with events.
inline constexpr char landscape[] = "landscape";
inline constexpr char portrait[] = "portrait";

// The device locale in upper case, such as "EN-US".
QString LOCALE_WITHOUT_FALLBACK();

}  // namespace brenzo::BrenzoConstants
