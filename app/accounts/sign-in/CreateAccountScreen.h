#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

class BrenzoRegistration;

// Makes an account with an e-mail address and a password, or gives those to the account that this device knows.
class CreateAccountScreen : public Component {
 public:
  CreateAccountScreen(Node root, BrenzoRegistration& canvas);

  void ClearMarks();

 private:
  void ToggleTerms(bool on);
  bool CheckInputs();
  void RegisterUser();
  void FinishedUpdateUser();
  void FinishedRegisterUser();

  BrenzoRegistration& _canvas;
  Field _emailField = Find<Field>("EmailField");
  Field _passwordField = Find<Field>("PasswordField");
  Toggle _termsToggle = Find<Toggle>("TermsToggle");
};

}  // namespace brenzo
