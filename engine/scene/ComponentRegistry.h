#pragma once

#include <list>

#include "engine/scene/Component.h"

namespace brenzo {

// Owns the stage's components and makes the engine's calls to them.
class ComponentRegistry {
 public:
  ~ComponentRegistry();

  void Adopt(std::unique_ptr<Component> component, bool isDuplicate);
  // Deletes the components whose objects are about to be destroyed or are gone, newest first.
  void RemoveDoomed();
  void Pause(bool paused);

 private:
  static void StartComponent(Component& component);
  void RemoveIf(const std::function<bool(const Component&)>& condition);

  std::list<std::unique_ptr<Component>> _components;
};

}  // namespace brenzo
