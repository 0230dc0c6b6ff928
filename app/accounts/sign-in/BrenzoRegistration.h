#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The registration canvas: sign-in, account creation, and the routing after a log-in.
class BrenzoRegistration : public Component, public Singleton<BrenzoRegistration> {
 public:
  explicit BrenzoRegistration(const Node& parent) : Component(Node::Load("app/accounts/Hidden.qml", parent)) {}

  // What follows a log-in, a registration and the sign-up of a guest. Whoever opens the canvas sets them.
  struct CompletionActions {
    Action OnLoginUser;
    Action OnRegisterNewUser;
    Action OnUpdateUser;
  };
  static void SetCompletionActions(CompletionActions) {}

  // Hides the initial screen, and the way back to it from the create-account screen.
  void HideInitialScreen() {}
  void GoToLoginScreen() {}
  void NewUserGoToCreateAccountScreen(bool /*showParental*/) {}
  void InitialSignIn() {}
  void LoginUserSuccess(int /*playerCount*/) {}
  void HidePanels() {}
};

}  // namespace brenzo
