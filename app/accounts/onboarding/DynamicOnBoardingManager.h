#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The first-run pages. They listen to the data events of the setup controller.
class DynamicOnBoardingManager : public Component, public Singleton<DynamicOnBoardingManager> {
 public:
  explicit DynamicOnBoardingManager(const Node& parent) : Component(Node::Load("app/accounts/Hidden.qml", parent)) {}

  void ShowOnBoarding() {}
  void HandleOnBoardingPanel(bool /*value*/) {}
  void CanvasLandSize() {}
  bool IsOnboardingStarted() const { return false; }
  QString CurrentScreenName() const { return {}; }
};

}  // namespace brenzo
