#include "engine/scene/Component.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Stage.h"

namespace brenzo {

void Component::SetUpdating(bool updating) {
  if (!updating) _updates.Stop();
  if (updating && !_updates.IsRunning()) _updates = _engineCalls.Start(UpdateEachFrame());
}

Routine Component::UpdateEachFrame() {
  while (true) {
    co_await NextFrame();
    OnUpdate();
  }
}

void detail::AdoptComponent(std::unique_ptr<Component> component, bool isDuplicate) {
  Stage::Current().Components().Adopt(std::move(component), isDuplicate);
}

}  // namespace brenzo
