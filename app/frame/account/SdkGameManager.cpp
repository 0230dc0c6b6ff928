#include "app/frame/account/SdkGameManager.h"

#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/FailNotice.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "engine/device/Device.h"
#include "sdk/core/Constants.h"
#include "sdk/core/DateExtension.h"
#include "sdk/storage/AppsGroupRecord.h"

namespace brenzo {

SdkGameManager& Account() { return PerRun<SdkGameManager>(); }

void SdkGameManager::CheckUserLanguage() {
  if (ConvertedLang().toLower() == UserLang().toLower()) return;
  SendAuthorised(this, &BrenzoDLLManager::UserLangChange, BrenzoUserLangChangeAPIBody{.language = ConvertedLang()})
      .OnFailure(this, [](const Failure& failure) { LogFailure("UserLangChange", failure); });
}

void SdkGameManager::CheckCurrentPlayerLang() {
  if (ConvertedLang().toLower() == CurrentPlayerLang().toLower()) return;
  const BrenzoCurrPlayerLangChangeAPIBody body{.id = CurrentPlayerID(), .language = ConvertedLang()};
  SendAuthorised(this, &BrenzoDLLManager::PlayerLangChange, body).OnFailure(this, [](const Failure& failure) {
    LogFailure("PlayerLangChange", failure);
  });
}

SdkCall SdkGameManager::SendStoredLogIn() {
  const QString email = GetEmailFromAppsGroup();
  // Off Android there is no record, but this run's own sign-in serves as well.
  if (email.isEmpty()) return Sdk().UserLogin({.email = UserEmailID(), .password = UserPassWord()});
  return Sdk().UserLogin({.email = email, .password = GetPasswordFromAppsGroup()});
}

void SdkGameManager::RefreshTheToken() {
  Sdk()
      .GetRefreshToken(RefreshToken())
      .OnSuccess(this,
                 [this] {
                   SaveDataOnAndroidAppsGroupFolder();
                   GetUserProfile();
                 })
      .OnFailure(this, [this](const Failure& failure) {
        failure.IsUnauthorised() ? UserLogIN() : LogFailure("RefreshTheToken", failure);
      });
}

void SdkGameManager::UserLogIN() {
  SendStoredLogIn()
      .OnSuccess(this,
                 [this] {
                   SaveDataOnAndroidAppsGroupFolder();
                   if (BrenzoPlayerPrefs::GetIntPrefs(Constants::CurrentPlayerID) != 0) _returningUser.GetPlayers();
                 })
      .OnFailure(this, [this](const Failure& failure) {
        if (!failure.IsUnauthorised() && !failure.IsBadRequest()) return;
        PopUp().ShowPopUp(this, "ERROR", QString::number(failure.status), {"LOGIN"}, true);
      });
}

void SdkGameManager::SaveAndroidAppsGroupData(const QString& emailID, const QString& passKey) {
  if (CanWriteRecord()) WriteRecord(emailID, passKey, false);
}

void SdkGameManager::RemoveDataFromAppsGroupFolder() {
  CanWriteRecord() ? WriteRecord(UserEmailID(), UserPassWord(), true) : BrenzoPlayerPrefs::DeleteAll();
  Forget();
}

void SdkGameManager::Forget() {
  EndAll();
  _renewal.Cancel();
  _returningUser.Cancel();
  Sdk().ForgetAccount();
}

void SdkGameManager::ResetQuestionIndex() {
  Sdk().ResetNoOfAskedQuest();
  Sdk().ResetSubtopicQuestionIndex();
}

void SdkGameManager::WriteRecord(const QString& email, const QString& password, bool signout) {
  Sdk().WriteDataOnAppsGroupFolder({.email = email,
                                    .password = password,
                                    .refreshToken = GetRefreshToken(),
                                    .authToken = GetAuthorizationToken(),
                                    .gameName = GetGameName(),
                                    .lastTimeUpdated = DateExtension::ToGeneralText(ThisDevice().Now()),
                                    .signout = signout});
}

}  // namespace brenzo
