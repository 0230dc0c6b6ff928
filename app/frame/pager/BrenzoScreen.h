#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

enum class AllScreens { interrupt, learning, platform, safe, rateme };

// One page of the grown-ups' pager. A child named "Hand", if it has one, appears after a moment.
class BrenzoScreen : public Component {
 public:
  // `onBoardingKey` names the server-driven text that holds the address of the page's picture.
  BrenzoScreen(Node root, AllScreens kind, const QString& onBoardingKey);

  const AllScreens screenType;
};

}  // namespace brenzo
