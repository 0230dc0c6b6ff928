#include "app/accounts/guest/BrenzoUpdateUser.h"

#include "app/accounts/forms/Forms.h"
#include "app/accounts/guest/BrenzoBenefitsSignup.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/notices/BrenzoErrorHandler.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "sdk/manager/facades/UserInterface.h"

namespace brenzo {

BrenzoUpdateUser::BrenzoUpdateUser(const Node& parent) : Component("app/accounts/guest/BrenzoUpdateUser.qml", parent) {
  Find<Button>("BackButton").OnClick(this, &BrenzoUpdateUser::HideScreen);
  Find<Button>("BenefitsButton").OnClick(this, BrenzoBenefitsSignup::ShowScreenOne);
  _signupButton.OnClick(this, &BrenzoUpdateUser::SignupUser);
  for (const Field& field : {_emailField, _passwordField}) {
    field.OnChanged(this, [this] { SetLoading(_loading); });
    field.OnSubmit(this, [this] { SignupUser(); });
  }
  BindEye(this, _passwordField);
  SetLoading(false);
}

void BrenzoUpdateUser::ShowScreen() {
  auto* screen = Frame().MenuScreen<BrenzoUpdateUser>();
  if (!screen) return;
  Frame().BringToFrontOfMenu(screen->Root());
  screen->_updateUserPanel.Show();
}

void BrenzoUpdateUser::SetFinishedUpdatingUser(bool finished) {
  if (Instance()) Instance()->_finishedUpdatingUser = finished;
}

void BrenzoUpdateUser::SetLoading(bool loading) {
  _loading = loading;
  _signupButton.SetInteractable(!loading && !_emailField.Text().isEmpty() && !_passwordField.Text().isEmpty());
}

void BrenzoUpdateUser::SignupUser() {
  Audio().Play("buttonclick");
  _finishedUpdatingUser = false;
  WorkingScreen().ToggleWorkingScreen(true);
  UserInterface::GetInstance().SignupUpdate(
      this, _emailField.Text(), _passwordField.Text(), BrenzoConstants::LOCALE_WITHOUT_FALLBACK(), true,
      BrenzoErrorHandler::OnUpdateUserInfo, BrenzoErrorHandler::OnUpdateUserError, [this] { FinishedUpdatingUser(); });
}

void BrenzoUpdateUser::FinishedUpdatingUser() {
  _finishedUpdatingUser = true;
  WorkingScreen().ToggleWorkingScreen(false);
  SignedUp.Raise();
  _passwordField.SetText("");
  _updateUserPanel.Hide();
}

void BrenzoUpdateUser::HideScreen() {
  _updateUserPanel.Hide();
  Closed.Raise();
}

}  // namespace brenzo
