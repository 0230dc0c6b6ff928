#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace brenzo {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  OutSine,
  OutCirc,
  InOutBack
};

// Calls `apply` once a frame, or once an ambient frame, with the eased progress, from 0 (at once) to exactly 1. Start
// it or await it.
Routine Tween(double seconds, Ease ease, std::function<void(double)> apply, Pace pace = Pace::EveryFrame);

// Goes from 0 to 1 and back for ever, taking `seconds` each way. Being endless, it moves at the ambient pace.
Routine TweenBackAndForth(double seconds, Ease ease, std::function<void(double)> apply);

}  // namespace brenzo
