#pragma once

#include "engine/scene/Node.h"

namespace brenzo {

// A face or a pair of eyes with named states, such as "Base Layer.Blink".
class Animator : public Node {
 public:
  using Node::Node;

  void Play(const QString& state) const;
  // Blinks after the delay, and from then on every few seconds.
  Routine KeepBlinking(double delay) const;
};

}  // namespace brenzo
