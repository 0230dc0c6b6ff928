/*
 * Holds the components in the order in which they were adopted and runs each one's life. Adopt
 * stores a component, queues its start and calls OnCreate; the queued StartComponent later calls
 * OnStart and begins to report changes of visibility. Deletion goes through RemoveIf, from
 * RemoveDoomed as well as from the destructor.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cstdlib>
#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace brenzo {
namespace {

QString TypeNameOf(const Component& component) {
  // __cxa_demangle allocates its result with malloc, hence free as the deleter. The last section
  // of "brenzo::PopUp" is "PopUp".
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
  return QString(name.get()).section("::", -1);
}

}  // namespace

ComponentRegistry::~ComponentRegistry() {
  RemoveIf([](const Component&) { return true; });
}

// A duplicate is stored too, but gets neither OnCreate nor a start.
void ComponentRegistry::Adopt(std::unique_ptr<Component> component, bool isDuplicate) {
  Component* adopted = _components.emplace_back(std::move(component)).get();
  if (isDuplicate) {
    Log::Warning(TypeNameOf(*adopted) + " already exists!");
    adopted->Destroy();
    return;
  }
  // These calls belong to the component's whole life, so they must not end when it calls EndAll on itself.
  MainLoop().Defer(adopted->_engineCalls.Guard([adopted] { StartComponent(*adopted); }));
  adopted->OnCreate();
}

void ComponentRegistry::StartComponent(Component& component) {
  const Node& root = component.Root();
  // The object may have been doomed between Adopt and this deferred call.
  if (root.IsBeingDestroyed()) return;
  component.OnStart();
  // Connected after OnStart, so a component that shows or hides itself there gets no call for each
  // change, just one OnShown below if it ends up visible.
  root.On("visibleChanged", &component._engineCalls,
          [&component] { component.Root().IsVisible() ? component.OnShown() : component.OnHidden(); });
  if (root.IsVisible()) component.OnShown();
}

void ComponentRegistry::RemoveDoomed() {
  // Both tests are needed: once the object is gone, IsBeingDestroyed has no item to look at and
  // returns false.
  RemoveIf([](const Component& component) { return !component.Root() || component.Root().IsBeingDestroyed(); });
}

void ComponentRegistry::RemoveIf(const std::function<bool(const Component&)>& condition) {
  std::vector<std::unique_ptr<Component>> removed;
  for (auto& component : _components) {
    if (condition(*component)) removed.push_back(std::move(component));
  }
  // The moves above left null pointers in the list, and these go before any destructor runs.
  _components.remove(nullptr);
  // All fall silent before any is deleted, so that no destructor reaches a half-deleted neighbour through a handler.
  for (const auto& component : removed) {
    component->EndAll();
    component->_engineCalls.EndAll();
  }
  while (!removed.empty()) removed.pop_back();
}

void ComponentRegistry::Pause(bool paused) {
  // A list keeps its iterators when OnPause adopts a component; the new one comes last and is
  // visited too.
  for (const auto& component : _components) CallSafely([&] { component->OnPause(paused); });
}

}  // namespace brenzo
