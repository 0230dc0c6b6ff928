#include "app/frame/account/ReturningUser.h"

#include "app/accounts/sign-in/BrenzoRegistration.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/attribution/BrenzoVantor.h"

namespace brenzo {
namespace {

using namespace BrenzoPlayerPrefs;
using BrenzoConstants::DEFAULT_PLAYER;

bool IsFreshDevice() { return !HasKey(AvatarShown); }

}  // namespace

void ReturningUser::GetUserProfile() {
  if (Account().GetAuthTokenFromAppsGroup().isEmpty()) return LogInWithStoredCredentials();

  const auto send = [this](const QString& token) {
    return Sdk().GetUserProfile(token).OnFailure(this, [](const Failure&) {
      if (IsFreshDevice()) Analytics().LogOnBoardingBrenzoEvent(EventName::AutoLogin_attempt);
    });
  };
  SendAuthorised(this, send)
      .OnSuccess(this,
                 [this] {
                   Account().CheckUserLanguage();
                   GetPlayers();
                 })
      .OnFailure(this, [](const Failure& failure) { ReportFailure("GetUserProfile", failure); });
}

void ReturningUser::Cancel() {
  EndAll();
  _isZeroPlayer = false;
}

void ReturningUser::LogInWithStoredCredentials() {
  if (Account().GetEmailFromAppsGroup().isEmpty() || Account().GetPasswordFromAppsGroup().isEmpty()) {
    return Frame().ShowOnBoardingProcess();
  }
  Account()
      .SendStoredLogIn()
      .OnSuccess(this,
                 [this] {
                   Account().SaveDataOnAndroidAppsGroupFolder();
                   GetPlayers();
                   Account().UserLogInEvent(true);
                   Analytics().LogBrenzoEvent(EventName::LoginSuccess);
                 })
      .OnFailure(this, [](const Failure&) {
        Analytics().LogOnBoardingBrenzoEvent(EventName::LoginFailed);
        Frame().ShowOnBoardingProcess();
        if (IsFreshDevice()) Analytics().LogOnBoardingBrenzoEvent(EventName::AutoLogin_failure);
      });
}

void ReturningUser::GetPlayers() {
  SendAuthorised(this, &BrenzoDLLManager::GetAllPlayersList)
      .OnSuccess(this,
                 [this] {
                   Account().UserLogInEvent(true);
                   Account().CheckCurrentPlayerLang();
                   GetConfiguration();
                 })
      .OnFailure(this, [this](const Failure& failure) { OnFailurePlayers(failure); });
}

void ReturningUser::OnFailurePlayers(const Failure& failure) {
  _isZeroPlayer = true;
  GetConfiguration();
  // This is how the backend says that the account has no children.
  if (failure.IsBadRequest()) {
    SavePrefs(BrenzoConstants::CAMEFROMPLANSCREEN, 0);
    DeleteKey(AvatarShown);
  }
}

void ReturningUser::GetConfiguration() {
  FetchConfiguration(this)
      .OnSuccess(this,
                 [this] {
                   Log::Info(QString("BuildUpgraded ") + (Account().BuildUpgraded ? "True" : "False"));
                   if (IsFreshDevice() && GetIntPrefs(DEFAULT_PLAYER) != 1) {
                     Analytics().LogBrenzoEvent(EventName::AutoLogin_success);
                   }
                   IsFreshDevice() && Account().PlayerCount() > 1 ? OpenPlayerChoice() : OpenMainMenu();
                 })
      .OnFailure(this, [](const Failure& failure) { ReportFailure("GetConfiguration", failure); });
}

void ReturningUser::OpenPlayerChoice() {
  if (GetIntPrefs(DEFAULT_PLAYER) != 1) SavePrefs(AvatarShown, 1);
  Frame().CameFromAutoLogIn = true;
  Frame().LoadDefaultRegistrationPanels();
  BrenzoRegistration::Instance()->LoginUserSuccess(Account().PlayerCount());
  Vantor().SendDynamicLinkData(QString::number(Account().UserID()));
}

void ReturningUser::OpenMainMenu() {
  Frame().LoadMainMenuPanels();
  if (_isZeroPlayer) {
    Frame().LoadQuestionsPanel(Subject::GetSubjectType(GetStringPrefs("SelectedSubject")));
    // It comes up under the name entry, which makes the first child.
    BrenzoHomeGameScreen::Instance()->ShowPanel();
    return;
  }
  if (!HasKey(DEFAULT_PLAYER)) SavePrefs(AvatarShown, 1);
  // The host game must not peep through before the home screen is up.
  Frame().SetBackgroundVisible(true);
  Frame().FetchGameRecommendation();
  Frame().LoadQuestionsPanel(Account().SubjectType());
}

}  // namespace brenzo
