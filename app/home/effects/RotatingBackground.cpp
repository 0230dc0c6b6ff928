/*
 * Turns an object on each update by speed times elapsed seconds, adding the running tilt to the
 * angle it had at the start.
 */
#include "app/home/effects/RotatingBackground.h"

namespace brenzo::Pim {

void Turning::Advance(double seconds) {
  angleTilt += (isIncreasing ? rotationSpeed : -rotationSpeed) * seconds;
  // The overshoot is kept: 365 with a maximum of 360 becomes 5.
  if (angleTilt >= maxAngleTilt) {
    angleTilt -= maxAngleTilt;
    if (flip) isIncreasing = false;
  }
  if (angleTilt <= -maxAngleTilt) {
    angleTilt += maxAngleTilt;
    if (flip) isIncreasing = true;
  }
}

void RotatingBackground::OnUpdate() {
  _turning.Advance(UpdateSeconds());
  Root().SetRotation(_initialAngle + _turning.angleTilt);
}

}  // namespace brenzo::Pim
