#pragma once

#include "app/home/mascots/MascotAnimation.h"
#include "app/home/mascots/MascotFigure.h"

// The preschool rewards have a controller of the same name.
namespace brenzo::Animation {

// A home mascot: plays a state, goes back to idling after it, and jumps when tapped.
class MascotAnimationController : public MascotFigure {
 public:
  MascotAnimationController(const Node& parent, int character);

  void SetCharecterState(MascotAnimation state);
  MascotAnimation CurrentState() const { return _currentState; }

 private:
  void OnCycleCompleted();
  void OnTapped();

  MascotAnimation _currentState = MascotAnimation::Idle;
  // Set from the start of a lever's clip until one completes. Meanwhile any other clip holds its last pose.
  bool _overwrite = false;
};

}  // namespace brenzo::Animation
