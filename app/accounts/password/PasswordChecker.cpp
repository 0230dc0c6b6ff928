/*
 * Changes the password of the logged-in account. The save button follows the fields through
 * ValueChangeCheck, and ChangePasswordClick tests the new password before UserPassChange sends it
 * with the account's tokens. Success and the back button both leave through ChangePswdExit, which
 * empties the fields.
 */
#include "app/accounts/password/PasswordChecker.h"

#include "app/accounts/forms/Forms.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/services/analytics/AnalyticsHandler.h"

namespace brenzo {
namespace {

using enum EventName;

// The upper bound is inclusive. The refusal's log line names the range too, so change them
// together.
constexpr int kLongestPassword = 15;

}  // namespace

PasswordChecker::PasswordChecker(const Node& parent) : Component("app/accounts/password/PasswordChecker.qml", parent) {
  Find<Button>("BackButton").OnClick(this, &PasswordChecker::ChangePswdExit);
  _saveButton.OnClick(this, &PasswordChecker::ChangePasswordClick);
  for (const Field& field : {_currentPassword, _newPassword, _reEnterNewPassword}) {
    BindEye(this, field);
    field.OnChanged(this, [this] { ValueChangeCheck(); });
    field.OnSubmit(this, [this] {
      // Submitting from the keyboard does not go through the save button, so the button's
      // condition is tested again here.
      if (CanSave()) ChangePasswordClick();
    });
  }
  // Sets the button's first state, since no field has changed yet.
  ValueChangeCheck();
}

void PasswordChecker::EnableChangePasswordScreen() {
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::HomeScreenParent);
  Analytics().LogBrenzoEvent(ChangePassword_Btn_Clk);
  Root().Show();
  Analytics().LogBrenzoEvent(ChangePassword_Screen_Reached);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::ChangePasswordScreen);
}

void PasswordChecker::ChangePasswordClick() {
  // A refusal leaves the fields as they are, so the user can correct them after the notice.
  const auto refuse = [this](EventName event, const char* logLine, const char* messageKey, EventName okEvent) {
    Analytics().LogBrenzoEvent(event);
    Log::Error(logLine);
    ShowNotice(this, messageKey, [okEvent] { Analytics().LogBrenzoEvent(okEvent); });
  };
  const QString password = _newPassword.Text();
  // Length is tested first, so two different entries of 4 characters get the length notice, not
  // the mismatch one. QString counts UTF-16 units, so an emoji outside the basic plane counts as
  // two.
  if (password.size() < kShortestPassword || password.size() > kLongestPassword) {
    refuse(ChangePassword_Length_PopUp, "New Password length must be between 6-15 characters.",
           "Generic_PasswordChange_PasswordLengthError", ChangePassword_Length_PopUp_Ok_Clk);
  } else if (password != _reEnterNewPassword.Text()) {
    refuse(ChangePassword_Mismatch_PopUp, "New password does not matches with Re-enter New Password",
           "Generic_PasswordChange_PasswordDoesNotMatch", ChangePassword_Mismatch_PopUp_Ok_Clk);
  } else {
    WorkingScreen().ToggleWorkingScreen(true);
    UserPassChange();
  }
}

void PasswordChecker::UserPassChange() {
  // Copied into the sender below, because that can run after this method has returned.
  const BrenzoPassChangeAPIBody body{.newPassword = _newPassword.Text(), .oldPassword = _currentPassword.Text()};
  // A renewal replaces the refresh token too, so the repeat reads it again.
  SendAuthorised(this, [body](const QString& token) {
    return Sdk().UserPassChange(token, body, Account().RefreshToken());
  }).OnSuccess(this, [this] {
      UserPassSuccesss();
    }).OnFailure(this, ShowFailNotice);
}

void PasswordChecker::UserPassSuccesss() {
  Account().SaveDataOnAndroidAppsGroupFolder();
  ChangePswdExit();
  WorkingScreen().ToggleWorkingScreen(false);
  Analytics().LogBrenzoEvent(ChangePassword_Success);
  ShowNotice(this, "Generic_PasswordChange_EmailSent");
}

void PasswordChecker::ChangePswdExit() {
  for (const Field& field : {_currentPassword, _newPassword, _reEnterNewPassword}) {
    field.SetText("");
    // An eye may have been left open, so each field is concealed again for the next opening.
    field.SetConcealed(true);
  }
  Root().Hide();
  Analytics().LogBrenzoEvent(ChangePassword_Close_Btn_Clk);
}

}  // namespace brenzo
