#include "sdk/manager/legacy/LegacyUserOperations.h"

#include "engine/core/NumberText.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/Constants.h"
#include "sdk/manager/MonoInterface.h"
#include "sdk/manager/legacy/LegacyReply.h"
#include "sdk/network/PlayerManager.h"
#include "sdk/network/UserManager.h"

namespace brenzo {
namespace {

using enum RegistrationStatus;

// Tells the user why not, when a request with these credentials cannot be sent.
bool CanSend(bool hasCredentials, const InfoHandler& onInfo) {
  const bool online = CheckConnection();
  if (!hasCredentials) {
    Notify(onInfo, "Email or password not set");
  } else if (!online) {
    Notify(onInfo, kCheckYourConnection);
  }
  return hasCredentials && online;
}

void RememberUser(const QString& userId) {
  Prefs().SetInt(LegacyKeys::kTermsAccepted, 1);
  Prefs().SetString(Constants::UserID, userId);
}

std::optional<Player> PlayerFrom(const JsonValue& entry, const QString& userId) {
  const auto grade = ParseInt(MemberText(entry, "grade"));
  const auto avatarIndex = ParseInt(MemberText(entry, "avatarIndex"));
  const auto level = entry.contains("level") ? ParseInt(MemberText(entry, "level")) : 1;
  if (MemberText(entry, "id").isEmpty() || !grade || !avatarIndex || !level) return std::nullopt;
  Player player = PlayerManager::SavePlayer(
      userId, MemberText(entry, "id"), *avatarIndex, {}, MemberText(entry, "nickname"), *grade,
      Gender::GetGenderType(MemberText(entry, "gender")), Subject::GetSubjectType(MemberText(entry, "subject")));
  player.Level = *level;
  return player;
}

std::vector<Player> PlayersIn(const LegacyReply& reply, const ErrorHandler& onError) {
  std::vector<Player> players;
  if (!reply.Value().contains("userNames")) return players;
  if (!reply.HasList("userNames")) {
    Notify(onError, "ProcessLoginResult, 'UserNames' is not an ArrayList", reply.ErrorTable());
    return players;
  }
  for (const JsonValue& entry : reply.Value()["userNames"]) {
    const std::optional<Player> player = PlayerFrom(entry, reply.Text("userId"));
    if (!player) {
      Notify(onError, "ProcessLoginResult, failed to add player: a member is missing or malformed", reply.ErrorTable());
      continue;
    }
    Prefs().SetInt(LegacyKeys::kAvatarPrefix + player->id, player->avatarIndex);
    players.push_back(*player);
  }
  return players;
}

}  // namespace

void LegacyUserOperations::RegisterNewUser(const Owner* owner, const QString& email, const QString& password,
                                           const QString& sdkVersion, const QString& locale, bool termsConfirmed,
                                           const QString& language, InfoHandler onInfo, ErrorHandler onError,
                                           Action createUserSuccess, const TextMap& deeplinkInfo) {
  Start(RegisterUser(email, password, sdkVersion, locale, termsConfirmed, language, OwnedBy(owner, onInfo),
                     OwnedBy(owner, onError), OwnedBy(owner, createUserSuccess), deeplinkInfo));
}

Routine LegacyUserOperations::RegisterUser(QString email, QString password, QString sdkVersion, QString locale,
                                           bool termsConfirmed, QString language, InfoHandler onInfo,
                                           ErrorHandler onError, Action createUserSuccess, TextMap deeplinkInfo) {
  if (!CanSend(!email.isEmpty() && !password.isEmpty(), onInfo)) co_return;
  const LegacyReply reply(
      co_await UserManager::CreateUser(email, password, sdkVersion, locale, termsConfirmed, language, deeplinkInfo));
  const QString id = reply.Text("id");
  if (!reply.Succeeded() || id.isEmpty()) {
    co_return reply.ReportFailureOrOffline("RegisterUser, response error.", onInfo, onError);
  }
  UserManager::SaveUser(id, email, password, Registered, language);
  RememberUser(id);
  LogDebug("User registered, id is " + id);
  Notify(createUserSuccess);
}

void LegacyUserOperations::SignupUpdate(const Owner* owner, const QString& email, const QString& password,
                                        const QString& locale, bool termsConfirmed, InfoHandler onInfo,
                                        ErrorHandler onError, Action updateUserSuccess) {
  Start(UpdateUser(email, password, locale, termsConfirmed, OwnedBy(owner, onInfo), OwnedBy(owner, onError),
                   OwnedBy(owner, updateUserSuccess)));
}

Routine LegacyUserOperations::UpdateUser(QString email, QString password, QString locale, bool termsConfirmed,
                                         InfoHandler onInfo, ErrorHandler onError, Action updateUserSuccess) {
  if (!CanSend(!email.isEmpty() && !password.isEmpty(), onInfo)) co_return;
  if (!HasUser()) co_return Notify(onError, "UpdateUser error", JsonValue("There is no account to update."));

  const User user = UserManager::SaveUser(Prefs().GetString(Constants::UserID), email, password, Registered, QString());
  const LegacyReply reply(co_await UserManager::UpdateUser(user, locale, termsConfirmed));
  if (!reply.Succeeded()) co_return reply.ReportFailure("UpdateUser, response error.", onInfo, onError);
  Prefs().SetInt(LegacyKeys::kTermsAccepted, 1);
  // The account is a registered one from now on, and HasSignedUp goes by this preference.
  Prefs().DeleteKey(LegacyKeys::kSkippedSignup);
  Notify(updateUserSuccess);
}

void LegacyUserOperations::Login(const Owner* owner, const QString& email, const QString& password,
                                 const QString& deviceId, const QString& language, InfoHandler onInfo,
                                 ErrorHandler onError, LoginHandler loginUserSuccess) {
  Start(LoginUser({.email = email, .password = password, .deviceId = deviceId, .language = language},
                  OwnedBy(owner, onInfo), OwnedBy(owner, onError), OwnedBy(owner, loginUserSuccess)));
}

void LegacyUserOperations::SkipSignup(const Owner* owner, const QString& deviceId, const QString& language,
                                      InfoHandler onInfo, ErrorHandler onError, LoginHandler loginUserSuccess) {
  Start(LoginUser({.skipSignup = true, .deviceId = deviceId, .language = language}, OwnedBy(owner, onInfo),
                  OwnedBy(owner, onError), OwnedBy(owner, loginUserSuccess)));
}

Routine LegacyUserOperations::LoginUser(Credentials credentials, InfoHandler onInfo, ErrorHandler onError,
                                        LoginHandler loginUserSuccess) {
  const bool skip = credentials.skipSignup;
  if (!CanSend(skip || (!credentials.email.isEmpty() && !credentials.password.isEmpty()), onInfo)) co_return;
  if (skip) credentials.email = credentials.password = credentials.deviceId;
  const QString oldUserId = skip ? QString() : Prefs().GetString(Constants::UserID);
  const HttpResponse response = co_await UserManager::Login(credentials.email, credentials.password, skip, oldUserId);
  ProcessLoginResult(response, credentials, onInfo, onError, loginUserSuccess);
}

void LegacyUserOperations::ProcessLoginResult(const HttpResponse& response, const Credentials& credentials,
                                              const InfoHandler& onInfo, const ErrorHandler& onError,
                                              const LoginHandler& loginUserSuccess) {
  const LegacyReply reply(response);
  if (!reply.Succeeded() || !reply.Value().contains("userId")) {
    reply.LogError();
    if (reply.Value().contains("message")) return Notify(onInfo, reply.Text("message"));
    return Notify(onError, "ProcessLoginResult, response error.", reply.ErrorTable());
  }

  const std::vector<Player> players = PlayersIn(reply, onError);
  Prefs().SetInt(LegacyKeys::kSkippedSignup, credentials.skipSignup ? 1 : 0);
  if (players.size() == 1 && !reply.HasList("subtopics")) {
    Notify(onError, "ProcessLoginResult, Subtopics missing.", reply.ErrorTable());
  }

  const QString userId = reply.Text("userId");
  const QString playerId = players.empty() ? QString() : players.front().id;
  UserManager::SaveUser(userId, credentials.email.isEmpty() ? reply.Text("email") : credentials.email,
                        credentials.password, credentials.skipSignup ? SkippedRegistration : Registered,
                        credentials.language);
  if (credentials.skipSignup) LogDebug("User registered, id is " + userId);
  RememberUser(userId);
  Prefs().SetString(LegacyKeys::kPlayerId, playerId);
  Notify(loginUserSuccess, static_cast<int>(players.size()));
  LogDebug("Logged in with user id: " + userId + ", and player id: " + playerId);
}

Routine LegacyUserOperations::ResetPassword(QString email, InfoHandler onInfo, ErrorHandler onError,
                                            TextHandler resetPasswordSuccess) {
  LogDebug("ResetPassword called");
  if (email.isEmpty()) co_return Notify(onInfo, "Email field cannot be empty");
  if (!CheckConnection()) co_return Notify(onInfo, kCheckYourConnection);
  const HttpResponse response = co_await UserManager::SendResetPasswordEmail(email);
  if (response.Succeeded()) co_return Notify(resetPasswordSuccess, "Please check your email");
  const bool timedOut = response.error.contains("timed out", Qt::CaseInsensitive);
  LegacyReply(response).ReportFailure(timedOut ? "ResetPassword, timed out." : "ResetPassword, response error.", onInfo,
                                      onError);
}

Player LegacyUserOperations::AddExistingPlayer(const QString& playerId, const QString& userId, const QString& nickname,
                                               const QString& avatarName, int avatarIndex, const QString& gender,
                                               const QString& grade, const QString& subtopicId, const QString& subject,
                                               int level) {
  Player player = PlayerManager::SavePlayer(userId, playerId, avatarIndex, avatarName, nickname,
                                            ParseInt(grade).value_or(0), Gender::GetGenderType(gender),
                                            subject == "prog" ? SubjectType::Programming : SubjectType::Math);
  player.subtopicId = subtopicId;
  player.Level = level;
  RememberUser(userId);
  return player;
}

std::optional<User> LegacyUserOperations::GetUser() { return UserManager::GetCurrentUser(); }

bool LegacyUserOperations::HasUser() { return UserManager::HasCurrentUser(); }

bool LegacyUserOperations::HasSignedUp() { return HasUser() && Prefs().GetInt(LegacyKeys::kSkippedSignup) == 0; }

}  // namespace brenzo
