#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

class CreateAccountScreen;
struct Failure;

// The registration canvas: sign-in, the screens reached from there, and the routing after a log-in.
class BrenzoRegistration : public Component, public Singleton<BrenzoRegistration> {
 public:
  explicit BrenzoRegistration(const Node& parent);

  // What follows a log-in, a registration and the sign-up of a guest. Whoever opens the canvas sets them.
  struct CompletionActions {
    Action OnLoginUser;
    Action OnRegisterNewUser;
    Action OnUpdateUser;
  };
  static CompletionActions& Completion();

  // Hides the initial screen, and the way back to it from the create-account screen.
  void HideInitialScreen();
  void InitialSignIn();
  void GoToLoginScreen();
  bool IsSignInShowing() const { return _signinScreen.IsVisible(); }
  void NewUserGoToCreateAccountScreen(bool showParental);
  void GoToCreateAccountScreen(bool showParentalControl, CompletionActions actions);
  void HidePanels();
  void DisableScreens() { HidePanels(); }
  void ClearMarks();

  // Logs in. The address and the password go into the shared account record.
  void LogIn(const QString& email, const QString& password, Action onSuccess);
  void OnSuccessOTPLogin();
  // Routes by the list, and then runs `afterwards`, if given.
  void FetchPlayerList(Action afterwards = {});
  // One child goes to the home screen, several to the picker.
  void LoginUserSuccess(int playerCount);

 private:
  void OnCreate() override;
  void OnAlreadyHaveAccount();
  void OnParentButton();
  void BackFromSigninScreen();
  void AlreadyHaveAccount();
  void OnSuccessLogin40();
  void OnFailureLogin40(const QString& email, const Failure& failure);
  void OnFailurePlayersList(const Failure& failure);

  Node _initialScreen = Find("InitialScreen");
  Node _signinScreen = Find("SigninScreen");
  Field _emailFieldSignin = _signinScreen.Find<Field>("EmailField");
  Field _passwordFieldSignin = _signinScreen.Find<Field>("PasswordField");
  CreateAccountScreen* _createAccountScreen = nullptr;
};

}  // namespace brenzo
