#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// The strip of avatars from which a child picks one. It fills `parent`, in two rows or, where that is wide and low,
// in one, and keeps the choice in the preference "SelectedAvatar" as the index in decimal.
class OnBoardingAvatarCreator : public Component {
 public:
  explicit OnBoardingAvatarCreator(const Node& parent);
};

}  // namespace brenzo
