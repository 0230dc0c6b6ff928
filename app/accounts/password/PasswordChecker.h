#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The change-password screen.
class PasswordChecker : public Component, public Singleton<PasswordChecker> {
 public:
  explicit PasswordChecker(const Node& parent) : Component(Node::Load("app/accounts/Hidden.qml", parent)) {}

  void EnableChangePasswordScreen() {}
};

}  // namespace brenzo
