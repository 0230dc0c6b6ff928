#pragma once

#include "sdk/manager/Callbacks.h"

namespace brenzo {

// Runs a copy, so that the action may replace the one that is stored.
inline void RunIfSet(Action action) {
  if (action) action();
}

}  // namespace brenzo
