#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// The older way of asking for a rating: shows its object's "ReviewPanel" when a long-time player comes back to the app
// after a while. No screen carries it, and the app stores neither of the two preferences that it reads.
class BrenzoReview : public Component {
 public:
  explicit BrenzoReview(Node root) : Component(std::move(root)) {}

  static bool IsDue();

 private:
  void OnPause(bool paused) override;
};

}  // namespace brenzo
