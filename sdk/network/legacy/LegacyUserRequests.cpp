#include "sdk/network/legacy/LegacyUserRequests.h"

#include "sdk/core/Constants.h"
#include "sdk/core/JsonHelper.h"
#include "sdk/core/records/LegacyBodies.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {
namespace {

QString LanguageCode() { return Constants::GetLanguage(Constants::SystemLanguage()); }

}  // namespace

using JsonHelper::Table;

LegacyRequest LegacyUserRequests::CreateUser(const QString& email, const QString& password, const QString& sdkVersion,
                                             const QString& locale, bool termsConfirmed, const QString& language,
                                             const TextMap& deeplinkInfo) {
  JsonValue body = Table({{"email", email},
                          {"password", password},
                          {"SDKVersion", sdkVersion},
                          {"locale", locale},
                          {"termsConfirmed", int{termsConfirmed}},
                          {"language", language}});
  if (!deeplinkInfo.IsEmpty()) body["deeplink"] = JsonHelper::ToValue(deeplinkInfo);
  return Backend::Post(SetupManager::GetBaseUrl() + "user/create", body);
}

LegacyRequest LegacyUserRequests::UpdateUser(const User& user, const QString& locale, bool termsConfirmed) {
  return Backend::Post(SetupManager::GetBaseUrl() + "user/updateuser",
                       Table({{"email", user.Email},
                              {"password", user.Password},
                              {"language", LanguageCode()},
                              {"id", user.id},
                              {"locale", locale},
                              {"termsConfirmed", int{termsConfirmed}}}));
}

LegacyRequest LegacyUserRequests::Login(const QString& email, const QString& password, bool skipSignup,
                                        const QString& userIdFromSkip) {
  return Backend::Post(SetupManager::GetBaseUrl() + "user/login", Table({{"email", email},
                                                                         {"password", password},
                                                                         {"language", LanguageCode()},
                                                                         {"skip", int{skipSignup}},
                                                                         {"oldUserId", userIdFromSkip}}));
}

LegacyRequest LegacyUserRequests::SendResetPasswordEmail(const QString& email) {
  const ResetPasswordDTO body{.email = email, .language = LanguageCode()};
  return Backend::Post(SetupManager::GetBaseUrl() + "user/requestReset", JsonHelper::ToHashtable(body));
}

LegacyRequest LegacyUserRequests::VerifyCode(const QString& code, const QString& email) {
  return Backend::Post(SetupManager::GetBaseUrl() + "user/confirmAccount", Table({{"code", code}, {"email", email}}));
}

LegacyRequest LegacyUserRequests::RequestGoogleCode(const QString& deviceId, const QString& game) {
  return Backend::Post(SetupManager::GetBaseUrl() + "google/requestPlusAuth",
                       Table({{"deviceId", deviceId}, {"game", game}}));
}

LegacyRequest LegacyUserRequests::LoginGoogle(const QString& deviceId) {
  return Backend::Post(SetupManager::GetBaseUrl() + "google/login",
                       Table({{"deviceId", deviceId}, {"language", LanguageCode()}}));
}

}  // namespace brenzo
