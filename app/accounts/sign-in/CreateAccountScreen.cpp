#include "app/accounts/sign-in/CreateAccountScreen.h"

#include "app/accounts/forms/Forms.h"
#include "app/accounts/gate/BrenzoTerms.h"
#include "app/accounts/guest/BrenzoBenefitsSignup.h"
#include "app/accounts/sign-in/BrenzoRegistration.h"
#include "app/accounts/sign-in/LogInEvents.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/notices/BrenzoErrorHandler.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/manager/facades/UserInterface.h"

namespace brenzo {

CreateAccountScreen::CreateAccountScreen(Node root, BrenzoRegistration& canvas)
    : Component(std::move(root)), _canvas(canvas) {
  Find<Button>("BackButton").OnClick(this, [this] { Root().Hide(); });
  Find<Button>("CreateAccountButton").OnClick(this, &CreateAccountScreen::RegisterUser);
  Find<Button>("BenefitsButton").OnClick(this, BrenzoBenefitsSignup::ShowScreenOne);
  _termsToggle.OnChanged(this, [this](bool on) { ToggleTerms(on); });
  for (const Field& field : {_emailField, _passwordField}) {
    UnmarkOnInput(this, field);
    field.OnSubmit(this, [this] { RegisterUser(); });
  }
  BindEye(this, _passwordField, LogShowPassword);
}

void CreateAccountScreen::ClearMarks() {
  _emailField.SetInvalid(false);
  _passwordField.SetInvalid(false);
  _termsToggle.SetInvalid(false);
}

void CreateAccountScreen::ToggleTerms(bool on) {
  auto* terms = BrenzoTerms::Instance();
  if (!on || !terms) return;
  terms->ShowTermsPanel([toggle = _termsToggle] { toggle.SetInvalid(false); },
                        [toggle = _termsToggle] { toggle.SetOn(false); });
}

bool CreateAccountScreen::CheckInputs() {
  const bool longEnough = _passwordField.Text().size() >= kShortestPassword;
  if (!longEnough) {
    _passwordField.SetInvalid(true);
    BrenzoError::ThrowBrenzoError(Localise("Account_Generic_KEY_INFOMSGTEXT"), "minimum char", false);
  }
  _termsToggle.SetInvalid(!_termsToggle.IsOn());
  return RequireText(_emailField) && longEnough && _termsToggle.IsOn();
}

void CreateAccountScreen::RegisterUser() {
  using namespace BrenzoErrorHandler;
  Audio().Play("buttonclick");
  if (!CheckInputs()) return;
  WorkingScreen().ToggleWorkingScreen(true);
  const QString email = _emailField.Text();
  const QString password = _passwordField.Text();
  const QString locale = BrenzoConstants::LOCALE_WITHOUT_FALLBACK();
  UserInterface& users = UserInterface::GetInstance();
  if (UserInterface::HasUser()) {
    users.SignupUpdate(this, email, password, locale, true, OnUpdateUserInfo, OnUpdateUserError,
                       [this] { FinishedUpdateUser(); });
    return;
  }
  // Creating the account yields no tokens, so a log-in follows it.
  const auto logIn = [this, email, password] {
    _canvas.LogIn(email, password, Guard([this] { FinishedRegisterUser(); }));
  };
  users.RegisterNewUser(this, email, password, AppSession::kSdkVersion, locale, true,
                        LocalisationHandler::GetLanguageString().toLower(), OnRegisterUserInfo, OnRegisterUserError,
                        logIn);
}

void CreateAccountScreen::FinishedUpdateUser() {
  Root().Hide();
  // As after a registration, the device has no tokens until it has logged in.
  _canvas.LogIn(_emailField.Text(), _passwordField.Text(),
                [&canvas = _canvas] { canvas.FetchPlayerList(BrenzoRegistration::Completion().OnUpdateUser); });
}

void CreateAccountScreen::FinishedRegisterUser() {
  Frame().LoadMainMenuShowCreatePlayer(BrenzoRegistration::Completion().OnRegisterNewUser,
                                       [] { Frame().FinishedDownloadingAndSavingSubtopics(); });
  EventParameters parameters = RegistrationParameters();
  parameters.Set("userid", Sdk().UserIDPrefs());
  parameters.Set("skip", Frame().HasSkipped());
  if (Sdk().PlayersCount() > 0) parameters.Set("playerid", QString::number(Sdk().GetCurrentPlayerID()));
  Analytics().LogBrenzoEvent(EventName::UserRegistered, parameters);
}

}  // namespace brenzo
