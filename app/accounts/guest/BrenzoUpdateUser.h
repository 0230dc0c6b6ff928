#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// Asks a guest for an e-mail address and a password.
class BrenzoUpdateUser : public Component, public Singleton<BrenzoUpdateUser> {
 public:
  explicit BrenzoUpdateUser(const Node& parent) : Component(Node::Load("app/accounts/Hidden.qml", parent)) {}

  static void ShowScreen() {}
  static bool GetFinishedUpdatingUser() { return true; }
  static void SetFinishedUpdatingUser(bool /*finished*/) {}
};

}  // namespace brenzo
