#include "app/accounts/sign-in/BrenzoRegistration.h"

#include "app/accounts/forms/Forms.h"
#include "app/accounts/gate/BrenzoParentalControl.h"
#include "app/accounts/onboarding/DynamicOnBoardingManager.h"
#include "app/accounts/password/ForgotPasswordPanel.h"
#include "app/accounts/sign-in/CreateAccountScreen.h"
#include "app/accounts/sign-in/LogInEvents.h"
#include "app/accounts/sign-in/LoginWithOTP.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/frame/pager/ScreensHandler.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/attribution/BrenzoVantor.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

using BrenzoPlayerPrefs::SavePrefs;

void BehindGate(Action onSuccess, Action onFail = {}) {
  if (auto* gate = BrenzoParentalControl::Instance())
    gate->ShowParentalControl(std::move(onSuccess), std::move(onFail));
}

void SendDynamicLinkData() { Vantor().SendDynamicLinkData(QString::number(Account().UserID())); }

void CreateFirstPlayer() {
  SavePrefs(BrenzoConstants::CAMEFROMPLANSCREEN, 0);
  SavePrefs(BrenzoPlayerPrefs::AvatarShown, 1);
  Frame().LoadMainMenuShowCreatePlayer(BrenzoRegistration::Completion().OnRegisterNewUser,
                                       [] { Frame().FinishedDownloadingAndSavingSubtopics(); });
  WorkingScreen().ToggleWorkingScreen(false);
}

}  // namespace

BrenzoRegistration::BrenzoRegistration(const Node& parent)
    : Component("app/accounts/sign-in/BrenzoRegistration.qml", parent) {
  _initialScreen.Find<Button>("AccountButton").OnClick(this, &BrenzoRegistration::OnAlreadyHaveAccount);
  _initialScreen.Find<Button>("ParentButton").OnClick(this, &BrenzoRegistration::OnParentButton);
  _signinScreen.Find<Button>("BackButton").OnClick(this, &BrenzoRegistration::BackFromSigninScreen);
  _signinScreen.Find<Button>("LoginButton").OnClick(this, &BrenzoRegistration::AlreadyHaveAccount);
  _signinScreen.Find<Button>("NewAccountButton").OnClick(this, [this] { NewUserGoToCreateAccountScreen(false); });
  for (const Field& field : {_emailFieldSignin, _passwordFieldSignin}) {
    UnmarkOnInput(this, field);
    field.OnSubmit(this, [this] { AlreadyHaveAccount(); });
  }
  BindEye(this, _passwordFieldSignin, LogShowPassword);
}

void BrenzoRegistration::OnCreate() {
  _createAccountScreen = Create<CreateAccountScreen>(Find("CreateAccountScreen"), *this);
  Create<LoginWithOTP>(Root());
  auto* forgotPassword = Create<ForgotPasswordPanel>(Find("ForgotPasswordPanel"), [this] { ClearMarks(); });
  _signinScreen.Find<Button>("ForgotPasswordButton").OnClick(forgotPassword, [this, forgotPassword] {
    forgotPassword->Open(_emailFieldSignin.Text());
  });
}

BrenzoRegistration::CompletionActions& BrenzoRegistration::Completion() { return PerRun<CompletionActions>(); }

void BrenzoRegistration::HideInitialScreen() {
  _initialScreen.Hide();
  Find("CreateAccountScreen/BackButton").Hide();
}

void BrenzoRegistration::InitialSignIn() {
  Audio().Play("buttonclick");
  _signinScreen.Show();
}

void BrenzoRegistration::GoToLoginScreen() {
  InitialSignIn();
  _emailFieldSignin.SetText(Frame().email);
  LogVisitorEvent(EventName::LoginScreen_reached);
}

void BrenzoRegistration::NewUserGoToCreateAccountScreen(bool showParental) {
  Analytics().LogBrenzoEvent(EventName::InitiatedRegistration, RegistrationParameters());
  const Action showMathlab = [] { Frame().LoadMainMenuShowMathlab(); };
  GoToCreateAccountScreen(showParental, {showMathlab, showMathlab, showMathlab});
}

void BrenzoRegistration::GoToCreateAccountScreen(bool showParentalControl, CompletionActions actions) {
  Completion() = std::move(actions);
  Audio().Play("buttonclick");
  _initialScreen.Hide();
  const Node screen = _createAccountScreen->Root();
  if (!showParentalControl) return screen.Show();
  BehindGate([screen] { screen.Show(); }, [initial = _initialScreen] { initial.Show(); });
}

void BrenzoRegistration::HidePanels() {
  _initialScreen.Hide();
  _createAccountScreen->Root().Hide();
  _signinScreen.Hide();
}

void BrenzoRegistration::ClearMarks() {
  _emailFieldSignin.SetInvalid(false);
  _passwordFieldSignin.SetInvalid(false);
  _createAccountScreen->ClearMarks();
}

void BrenzoRegistration::OnAlreadyHaveAccount() {
  Audio().Play("buttonclick");
  BehindGate(Guard([this] {
    _signinScreen.Show();
    Analytics().LogBrenzoEvent(EventName::FirstScreen_Btn_Account);
  }));
}

void BrenzoRegistration::OnParentButton() {
  BehindGate(Guard([] {
    GrownUpsPager().Open();
    Analytics().LogBrenzoEvent(EventName::FirstScreen_Btn_Parent, RegistrationParameters());
  }));
}

void BrenzoRegistration::BackFromSigninScreen() {
  _signinScreen.Hide();
  if (auto* onboarding = DynamicOnBoardingManager::Instance()) onboarding->HandleOnBoardingPanel(true);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LoginScreen);
  LogVisitorEvent(EventName::LoginScreen_close_Btn_Clk);
}

void BrenzoRegistration::AlreadyHaveAccount() {
  const bool hasEmail = RequireText(_emailFieldSignin);
  if (RequireText(_passwordFieldSignin) && hasEmail) {
    if (BrenzoQuestionsBase::Instance()) {
      if (auto* mathlab = BrenzoMathlab::Instance()) mathlab->SetPlayerGrade(-1);
      SavePrefs("brenzo_baseSaved", 0.0F);
    }
    LogIn(_emailFieldSignin.Text(), _passwordFieldSignin.Text(), [this] { OnSuccessLogin40(); });
    LogVisitorEvent(EventName::LoginScreen_continueBtnClk, {{"entered_email", _emailFieldSignin.Text()}});
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LoginScreen);
  }
  Audio().Play("buttonclick");
}

void BrenzoRegistration::LogIn(const QString& email, const QString& password, Action onSuccess) {
  WorkingScreen().ToggleWorkingScreen(true);
  Sdk()
      .UserLogin({.email = email, .password = password})
      .OnSuccess(this,
                 [email, password, onSuccess] {
                   Frame().SkipOnBoarding = true;
                   Frame().OnBoardingCompletedAction.Raise(true);
                   Account().SaveAndroidAppsGroupData(email, password);
                   Frame().DynamicOnboardingCompleted();
                   onSuccess();
                 })
      .OnFailure(this, [this, email](const Failure& failure) { OnFailureLogin40(email, failure); });
}

void BrenzoRegistration::OnSuccessLogin40() {
  Account().CheckUserLanguage();
  Account().UserLogInEvent(true);
  SendDynamicLinkData();
  SendLogInProperties();
  LogVisitorEvent(EventName::LoginScreen_loginSuccess,
                  {{"user_id", Account().UserID()}, {"email_id", Account().UserEmailID()}});
  FetchPlayerList();
}

void BrenzoRegistration::OnFailureLogin40(const QString& email, const Failure& failure) {
  LogVisitorEvent(EventName::LoginScreen_loginFailure, {{"entered_email", email}, {"message", failure.Message()}});
  WorkingScreen().Release();
  ShowNotice(this, MessageOf(failure), [] {
    LogVisitorEvent(EventName::LoginScreen_loginFailureInformationOk);
    WorkingScreen().TryToLoadDefaultEscapeMethod();
  });
}

void BrenzoRegistration::OnSuccessOTPLogin() {
  Account().SaveAndroidAppsGroupData(Account().UserEmailID());
  Account().CheckUserLanguage();
  Frame().DynamicOnboardingCompleted();
  SendDynamicLinkData();
  SendLogInProperties();
  FetchPlayerList();
}

void BrenzoRegistration::FetchPlayerList(Action afterwards) {
  // The token is seconds old, so a 401 is not worth a renewal.
  Sdk()
      .GetAllPlayersList(Sdk().GetAuthToken())
      .OnSuccess(this,
                 [this, afterwards] {
                   Frame().CameFromLogIn = true;
                   LoginUserSuccess(Sdk().PlayersCount());
                   Frame().DynamicOnboardingCompleted();
                   RunIfSet(afterwards);
                 })
      .OnFailure(this, [this](const Failure& failure) { OnFailurePlayersList(failure); });
}

void BrenzoRegistration::OnFailurePlayersList(const Failure& failure) {
  if (!Frame().GetBrenzoSettings().TestServerEnabled) return CreateFirstPlayer();
  PopUp().ShowPopUp(this, "ALERT", failure.text + ' ' + QString::number(failure.status),
                    {"CREATE PLAYER", CreateFirstPlayer});
}

void BrenzoRegistration::LoginUserSuccess(int playerCount) {
  SavePrefs(BrenzoPlayerPrefs::AvatarShown, 1);
  if (playerCount <= 0) return CreateFirstPlayer();
  if (playerCount > 1) return Frame().LoadMainMenuShowPickPlayer(false, Completion().OnLoginUser, {});
  Frame().LoadMainMenuPanels();
  // The host game must not peep through before the home screen is up.
  Frame().SetBackgroundVisible(true);
  Frame().FetchGameRecommendation();
  Frame().LoadQuestionsPanel(Account().SubjectType());
}

}  // namespace brenzo
