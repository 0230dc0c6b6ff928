/*
 * Runs a component's per-frame updates as one routine, and passes new components on to the current
 * stage's registry.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Stage.h"

namespace brenzo {

void Component::SetUpdating(bool updating, Pace pace) {
  if (!updating) _updates.Stop();
  // While updates run, another pace has no effect; stop them first to change it.
  if (updating && !_updates.IsRunning()) _updates = _engineCalls.Start(UpdateEachFrame(pace));
}

Routine Component::UpdateEachFrame(Pace pace) {
  for (double last = MainLoop().Now();;) {
    co_await FrameAt(pace);
    const double now = MainLoop().Now();
    // The cap shortens only the reported time: last still moves to now, so the excess is dropped,
    // not carried over.
    _updateSeconds = std::min(now - std::exchange(last, now), Loop::kLongestDeltaTime);
    OnUpdate();
  }
}

void detail::AdoptComponent(std::unique_ptr<Component> component, bool isDuplicate) {
  Stage::Current().Components().Adopt(std::move(component), isDuplicate);
}

}  // namespace brenzo
