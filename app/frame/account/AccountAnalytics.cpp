#include "app/frame/account/AccountAnalytics.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/device/Device.h"

namespace brenzo {

void AccountAnalytics::UserLogInEvent(bool isAlreadyCreated) const {
  const AccountFacts& account = Account();
  EventParameters properties;
  if (!isAlreadyCreated) {
    properties = {
        {"registration_language", account.ConvertedLang()},  {"registration_locale", Frame().CurrentLocale()},
        {"registration_game", account.GetGameName()},        {"registration_platform", Frame().GetCurrentPlatform()},
        {"registration_date", account.UserCreatedDate()},    {"os_version", ThisDevice().Facts().operatingSystem},
        {"registered_sdk_version", AppSession::kSdkVersion}, {"email_verified", account.UserEmailVerfication()}};
  }
  properties.Set("Identity", GetUserIdForEvent(false));
  properties.Set("current_player_id", account.CurrentPlayerID());
  properties.Set("is_player", "0");
  properties.Set("is_user", "1");
  properties.Set("player_count", account.PlayerCount());
  properties.Set("Email", GetEmailIdForEvent(false));
  Analytics().BrenzoLogInEvent(properties);
}

void AccountAnalytics::SuccessPlayerRelatedEvent(EventName event, bool defaultPlayer, bool isPlayerCreated) const {
  const AccountFacts& account = Account();
  EventParameters parameters{{"Identity", GetUserIdForEvent(true)},
                             {"Email", GetEmailIdForEvent(true)},
                             {"player_name", account.CurrentPlayerName()},
                             {"current_subject", account.CurrentSubject()},
                             {"current_grade", account.CurrentPlayerGrade()},
                             {"avatar_index", account.CurrentPlayerAvatarIndex()},
                             {"avatar_name", account.CurrentPlayerAvatarName()},
                             {"gender", account.CurrentPlayerGender()},
                             {"level", account.CurrentPlayerLevel()},
                             {"current_player_language", account.CurrentPlayerLang()},
                             {"default_player", defaultPlayer}};
  if (isPlayerCreated) {
    parameters.Set("creation_game", account.GetGameName());
    parameters.Set("creation_platform", Frame().GetCurrentPlatform());
  }
  Analytics().LogBrenzoEvent(event, parameters);
}

QString AccountAnalytics::GetUserIdForEvent(bool isPlayer) const {
  const QString user = QString::number(Account().UserID());
  return isPlayer ? user + '_' + QString::number(Account().CurrentPlayerID()) : user;
}

QString AccountAnalytics::GetEmailIdForEvent(bool isPlayer) const {
  const QString email = Account().UserEmailID();
  const QStringList pieces = email.split('@');
  if (!isPlayer || pieces.size() < 2) return email;
  return pieces[0] + '+' + QString::number(Account().CurrentPlayerID()) + '@' + pieces[1];
}

}  // namespace brenzo
