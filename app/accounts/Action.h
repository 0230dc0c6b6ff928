#pragma once

#include <functional>

namespace brenzo {

// What a screen's caller wants done afterwards. It may be empty.
using Action = std::function<void()>;

// Runs a copy, so that the action may replace the one that is stored.
inline void RunIfSet(Action action) {
  if (action) action();
}

}  // namespace brenzo
