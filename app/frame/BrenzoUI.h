#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

namespace brenzo {

// Whether the learning layer's own interface is on screen. The host game holds still while it is.
class BrenzoUI {
 public:
  bool IsEnabled() const { return _uienabled; }
  void Toggle(bool enabled) {
    if (std::exchange(_uienabled, enabled) != enabled) UIToggleEvent.Raise(enabled);
  }

  Event<bool> UIToggleEvent;

 private:
  bool _uienabled = true;
};

inline BrenzoUI& LearningUI() { return PerRun<BrenzoUI>(); }

}  // namespace brenzo
