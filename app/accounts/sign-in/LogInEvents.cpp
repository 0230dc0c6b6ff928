#include "app/accounts/sign-in/LogInEvents.h"

#include <QLocale>

#include "app/accounts/forms/Forms.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/device/Device.h"

namespace brenzo {

EventParameters RegistrationParameters() {
  const QDate today = ThisDevice().Now().toUTC().date();
  return {{"game", AppSession::GameName()},
          {"date", QLocale(ThisDevice().Facts().locale).toString(today, QLocale::ShortFormat)},
          {"deviceid", Frame().DeviceId()}};
}

void SendLogInProperties() {
  const SdkGameManager& account = Account();
  Analytics().BrenzoLogInEvent({{"Identity", account.GetUserIdForEvent(false)},
                                {"is_player", "0"},
                                {"is_user", "1"},
                                {"player_count", account.PlayerCount()},
                                {"Email", account.GetEmailIdForEvent(false)},
                                {"email_verified", account.UserEmailVerfication()},
                                {"registration_language", account.ConvertedLang()},
                                {"registration_locale", Frame().CurrentLocale()},
                                {"registration_platform", Frame().GetCurrentPlatform()},
                                {"registration_game", AppSession::GameName()},
                                {"registration_date", account.UserCreatedDate()},
                                {"registered_sdk_version", AppSession::kSdkVersion}});
}

void LogShowPassword() {
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LoginScreen);
  LogVisitorEvent(EventName::LoginScreen_showPasswordClk);
}

}  // namespace brenzo
