/*
 * Asks the backend to reset a password and shows what it answers. Open fills in the address, the
 * button or the field's submit sends the request, and both outcomes meet in ShowAnswer. The panel
 * stays open after an answer, until Close hands control back through _onClosed.
 */
#include "app/accounts/password/ForgotPasswordPanel.h"

#include "app/accounts/forms/Forms.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

ForgotPasswordPanel::ForgotPasswordPanel(Node root, Action onClosed)
    : Component(std::move(root)), _onClosed(std::move(onClosed)) {
  Find<Button>("BackButton").OnClick(this, &ForgotPasswordPanel::Close);
  Find<Button>("SendButton").OnClick(this, &ForgotPasswordPanel::ForgotPassword);
  _forgotPasswordField.OnSubmit(this, [this] { ForgotPassword(); });
  UnmarkOnInput(this, _forgotPasswordField);
}

// The address is handed in by the caller, so that one already typed need not be typed again. It
// replaces whatever the field held.
void ForgotPasswordPanel::Open(const QString& email) {
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LoginScreen);
  Root().Show();
  _forgotPasswordField.SetText(email);
  LogVisitorEvent(EventName::LoginScreen_forgotPasswordClk);
  Audio().Play("buttonclick");
}

void ForgotPasswordPanel::Close() {
  // Open does not touch the mark, so it is cleared here, or the field would still look wrong at
  // the next opening.
  _forgotPasswordField.SetInvalid(false);
  _onClosed();
  Root().Hide();
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::ForgotPasswordScreen);
  LogVisitorEvent(EventName::ForgotPasswordScreen_closeBtnClk);
  Audio().Play("buttonclick");
}

void ForgotPasswordPanel::ForgotPassword() {
  Audio().Play("buttonclick");
  // With an empty field nothing is sent, and the working screen is not yet up, so there is nothing
  // to take down again.
  if (!RequireText(_forgotPasswordField)) return;
  WorkingScreen().ToggleWorkingScreen(true);
  LogVisitorEvent(EventName::ForgotPasswordScreen_continueBtnClk, {{"email_id", _forgotPasswordField.Text()}});
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::ForgotPasswordScreen);
  Sdk()
      .ResetPassword({.email = _forgotPasswordField.Text()})
      .OnSuccess(this, [this] { ShowAnswer(Sdk().ResetPassSuccessMsg().value_or("")); })
      .OnFailure(this, [this](const Failure& failure) { ShowAnswer(MessageOf(failure)); });
}

// Success and failure both pass through here, so the working screen raised by ForgotPassword is
// released in either case, before the notice appears.
void ForgotPasswordPanel::ShowAnswer(const QString& message) {
  WorkingScreen().Release();
  LogVisitorEvent(EventName::ForgotPasswordInformationScreen_reached,
                  {{"email_id", _forgotPasswordField.Text()}, {"forgotpass_data", message}});
  ShowNotice(this, message, [] { LogVisitorEvent(EventName::ForgotPasswordInformationScreen_okBtnClk); });
}

}  // namespace brenzo
