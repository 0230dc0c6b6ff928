/*
 * Declares a screen that lets the user save only once both entries of the new password hold text.
 */
#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// The change-password screen.
class PasswordChecker : public Component, public Singleton<PasswordChecker> {
 public:
  explicit PasswordChecker(const Node& parent);

  void EnableChangePasswordScreen();

 private:
  // Tests for presence only; length and equality wait until the user saves, when a notice can
  // explain them.
  bool CanSave() const { return !_newPassword.Text().isEmpty() && !_reEnterNewPassword.Text().isEmpty(); }
  void ValueChangeCheck() { _saveButton.SetInteractable(CanSave()); }
  void ChangePasswordClick();
  void UserPassChange();
  void UserPassSuccesss();
  void ChangePswdExit();

  // These names must match the children in the QML component.
  Field _currentPassword = Find<Field>("CurrentPassword");
  Field _newPassword = Find<Field>("NewPassword");
  Field _reEnterNewPassword = Find<Field>("RepeatedPassword");
  Button _saveButton = Find<Button>("SaveButton");
};

}  // namespace brenzo
