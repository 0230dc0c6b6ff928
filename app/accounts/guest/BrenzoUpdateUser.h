#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// Asks a guest for an e-mail address and a password.
class BrenzoUpdateUser : public Component, public Singleton<BrenzoUpdateUser> {
 public:
  explicit BrenzoUpdateUser(const Node& parent);

  static void ShowScreen();
  // False from a press of the register button until that has succeeded.
  static bool GetFinishedUpdatingUser() { return !Instance() || Instance()->_finishedUpdatingUser; }
  static void SetFinishedUpdatingUser(bool finished);

  // For the statistics panel, which waits behind this one.
  static inline Event<> SignedUp;
  static inline Event<> Closed;

  // The register button is usable with both inputs filled, unless a request is under way.
  void SetLoading(bool loading);

 private:
  void SignupUser();
  void FinishedUpdatingUser();
  void HideScreen();

  Node _updateUserPanel = Find("UpdateUserPanel");
  Field _emailField = _updateUserPanel.Find<Field>("EmailField");
  Field _passwordField = _updateUserPanel.Find<Field>("PasswordField");
  Button _signupButton = _updateUserPanel.Find<Button>("RegisterButton");
  bool _loading = false;
  bool _finishedUpdatingUser = true;
};

}  // namespace brenzo
