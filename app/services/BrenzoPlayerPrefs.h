#pragma once

#include <QStringList>

// The user's choices and small progress flags. Every change is stored at once.
namespace brenzo::BrenzoPlayerPrefs {

// Keys.
inline constexpr char FIRST_TIME_APP_OPEN[] = "FIRST_TIME_APP_OPEN";
inline constexpr char POST_INTEREST[] = "POST_INTEREST";
inline constexpr char ANDROID_SESSION_COUNT[] = "ANDROID_SESSION_COUNT";
inline constexpr char ANDROID_REVIEW_DONE[] = "ANDROID_REVIEW_DONE";
inline constexpr char BRENZO_QUESTION_FREQUENCY[] = "BRENZO_QUESTION_FREQUENCY";
inline constexpr char ASA_DATA[] = "ASA_DATA";
inline constexpr char COM_FREQ[] = "COM_FREQ";
// Present once this device has passed the step where a child is chosen or named.
inline constexpr char AvatarShown[] = "AvatarShown";

// Values.
inline constexpr char ALREADY[] = "ALREADY";
inline constexpr char DONE[] = "DONE";

bool HasKey(const QString& key);

void SavePrefs(const QString& key, int value);
void SavePrefs(const QString& key, float value);
void SavePrefs(const QString& key, const QString& value);

// A missing key reads as 0 or the empty text.
int GetIntPrefs(const QString& key);
float GetFloatPrefs(const QString& key);
QString GetStringPrefs(const QString& key);

void DeleteKey(const QString& key);
void DeleteKey(const QStringList& keys);
// Also deletes the account's three tokens.
void DeleteAll();

// Whether the app keeps something of its own under this key, so that a name from outside must not be used as one.
bool IsAppKey(const QString& key);

}  // namespace brenzo::BrenzoPlayerPrefs
