#include "app/accounts/sign-in/LoginWithOTP.h"

#include <QJsonDocument>

#include "app/accounts/forms/Forms.h"
#include "app/accounts/sign-in/BrenzoRegistration.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

using enum EventName;

float WaitingTimeOf(const QString& reply) {
  return ParseFloat(QJsonDocument::fromJson(reply.toUtf8())["OTPRequestTimeLimit"].toVariant().toString()).value_or(0);
}

}  // namespace

LoginWithOTP::LoginWithOTP(Node registrationCanvas) : Component(std::move(registrationCanvas)) {
  _screen1.Find<Button>("CodeButton").OnClick(this, &LoginWithOTP::BtnLoginViaOTP);
  _screen2.Find<Button>("BackButton").OnClick(this, &LoginWithOTP::DisableScreenTwo);
  _screen2.Find<Button>("ContinueButton").OnClick(this, &LoginWithOTP::BtnGenerateOTP);
  _screen3.Find<Button>("BackButton").OnClick(this, &LoginWithOTP::DisableScreenThree);
  _screen3.Find<Button>("ContinueButton").OnClick(this, &LoginWithOTP::BtnVerifyOTP);
  _resendOTPBtn.OnClick(this, &LoginWithOTP::ResendOTPBtnClick);
  _generateOTPEmail.OnSubmit(this, [this] { BtnGenerateOTP(); });
  _otp.OnSubmit(this, [this] { BtnVerifyOTP(); });
  UnmarkOnInput(this, _generateOTPEmail);
  UnmarkOnInput(this, _otp);
}

void LoginWithOTP::BtnLoginViaOTP() {
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LoginScreen);
  LogVisitorEvent(LoginScreen_LoginOTP_Btn_Clk);
  _screen1.Hide();
  _screen2.Show();
  _resendOTPBtn.SetInteractable(false);
  _generateOTPEmail.SetText("");
  LogVisitorEvent(LoginScreen_LoginOTP_screen_reached);
}

void LoginWithOTP::BtnGenerateOTP() {
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LoginVIAOTPScreen);
  if (!RequireText(_generateOTPEmail)) {
    return LogVisitorEvent(LoginOTP_NoEmail_ErrorPopup_Reached, {{"otp_emailpopup_error", "no email"}});
  }
  if (IsValidEmail(_generateOTPEmail.Text())) return GenerateOTP();

  const EventParameters notValid{{"otp_emailpopup_error", "not valid"}};
  LogVisitorEvent(LoginOTP_email_invalid_PopUp, notValid);
  ShowNotice(this, "Onboarding_Purchase_IncorrectOtpEmailError",
             [notValid] { LogVisitorEvent(LoginOTP_email_invalid_PopUp_Ok_clk, notValid); });
}

void LoginWithOTP::GenerateOTP() {
  _generateOTPEmail.SetInvalid(false);
  LogVisitorEvent(LoginOTP_email_continue_btn_clk, {{"entered_email", _generateOTPEmail.Text()}});
  Sdk()
      .GenerateOTP({.gameid = AppSession::GameName(), .email = _generateOTPEmail.Text()})
      .OnSuccess(this, [this](const QString& reply) { GenerateOTPsuccess(reply); })
      .OnFailure(this, [this](const Failure& failure) { OnGenerateOTPFailure(failure); });
  WorkingScreen().ToggleWorkingScreen(true);
}

void LoginWithOTP::GenerateOTPsuccess(const QString& reply) {
  LogVisitorEvent(EnterOTP_screen_reached);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::EnterOTPScreen);
  WorkingScreen().ToggleWorkingScreen(false);
  _screen2.Hide();
  _screen3.Show();
  _emailText.SetText(Localise("Onboarding_Purchase_OtpSent") + _generateOTPEmail.Text());
  StopTimer();
  _countdown = After(WaitingTimeOf(reply), [this] { _resendOTPBtn.SetInteractable(true); });
}

void LoginWithOTP::OnGenerateOTPFailure(const Failure& failure) {
  WorkingScreen().Release();
  LogVisitorEvent(LoginOTP_email_notfound_PopUp);
  ShowNotice(this, MessageOf(failure), [this] {
    LogVisitorEvent(LoginOTP_email_notfound_PopUp_Ok_clk);
    // After a failed resend, the code that has arrived already still needs its address.
    if (_screen2.IsVisible()) _generateOTPEmail.SetText("");
  });
}

void LoginWithOTP::ResendOTPBtnClick() {
  _otp.SetText("");
  GenerateOTP();
  _resendOTPBtn.SetInteractable(false);
  LogVisitorEvent(LoginOTP_ResendOTP_Btn_clk);
}

void LoginWithOTP::BtnVerifyOTP() {
  LogVisitorEvent(LoginOTP_VerifyOTP_Btn_clk);
  if (!RequireText(_otp)) return LogVisitorEvent(LoginOTP_NoOTP_ErrorPopup_Reached);
  Sdk()
      .VerifyOTP({.gameid = AppSession::GameName(), .email = _generateOTPEmail.Text(), .otp = _otp.Text()})
      .OnSuccess(this, [this] { VerifyOTPSuccess(); })
      .OnFailure(this, [this](const Failure& failure) { VerifyOTPFailure(failure); });
  WorkingScreen().ToggleWorkingScreen(true);
}

void LoginWithOTP::VerifyOTPSuccess() {
  StopTimer();
  LogVisitorEvent(LoginOTP_OTP_login_success);
  Frame().SkipOnBoarding = true;
  Frame().OnBoardingCompletedAction.Raise(true);
  Account().UserLogInEvent(true);
  auto* canvas = BrenzoRegistration::Instance();
  canvas ? canvas->OnSuccessOTPLogin() : WorkingScreen().Release();
}

void LoginWithOTP::VerifyOTPFailure(const Failure& failure) {
  LogVisitorEvent(LoginOTP_incorrectOTP_Popup,
                  {{"otp_popup_error", _otp.Text().isEmpty() ? "no OTP code" : "invalid OTP"}});
  WorkingScreen().Release();
  ShowNotice(this, MessageOf(failure), [] { LogVisitorEvent(LoginOTP_incorrectOTP_Popup_Ok_clk); });
}

void LoginWithOTP::DisableScreenTwo() {
  _screen2.Hide();
  _screen1.Show();
  _generateOTPEmail.SetInvalid(false);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LoginVIAOTPScreen);
  LogVisitorEvent(LoginOTP_close_btn_clicked);
}

void LoginWithOTP::DisableScreenThree() {
  _screen3.Hide();
  _screen2.Show();
  StopTimer();
  _resendOTPBtn.SetInteractable(false);
  _generateOTPEmail.SetInvalid(false);
  _otp.SetInvalid(false);
  _otp.SetText("");
  LogVisitorEvent(EnterOTP_screen_close_Btn_clk);
}

}  // namespace brenzo
