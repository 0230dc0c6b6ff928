#pragma once

#include "engine/scene/Component.h"

namespace brenzo::Pim {

// How far a turning object has come. At the greatest tilt it starts from 0 again, with `flip` the other way.
struct Turning {
  // Degrees a second.
  double rotationSpeed = 10;
  bool flip = false;
  double maxAngleTilt = 360;
  double angleTilt = 0;
  bool isIncreasing = true;

  void Advance(double seconds);
};

// Slowly turns an object while it is on screen.
class RotatingBackground : public Component {
 public:
  explicit RotatingBackground(const Node& object, const Turning& turning = {}) : Component(object), _turning(turning) {}

 protected:
  void OnStart() override { _initialAngle = Root().Rotation(); }
  void OnShown() override { SetUpdating(true, Pace::Ambient); }
  void OnHidden() override { SetUpdating(false); }
  void OnUpdate() override;

 private:
  Turning _turning;
  double _initialAngle = 0;
};

}  // namespace brenzo::Pim
