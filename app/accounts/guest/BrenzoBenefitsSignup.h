#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brenzo {

// Three pages on what signing up brings.
class BrenzoBenefitsSignup : public Component, public Singleton<BrenzoBenefitsSignup> {
 public:
  BrenzoBenefitsSignup();

  static void ShowScreenOne();
  void ShowScreenTwo() { ShowOnly(_pages[1]); }
  void ShowScreenThree() { ShowOnly(_pages[2]); }
  void HideScreens() { ShowOnly({}); }

 private:
  void ShowOnly(const Node& shown);

  std::array<Node, 3> _pages{Find("ScreenShot1"), Find("ScreenShot2"), Find("ScreenShot3")};
};

}  // namespace brenzo
