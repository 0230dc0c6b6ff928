#pragma once

#include <memory>

#include "engine/core/Owner.h"
#include "engine/scene/Controls.h"

namespace brenzo {

// The controller of a scene object. Make one with Create<T>(...). It lives until its object is destroyed, and its
// routines and subscriptions run whether the object is shown or not.
class Component : public Owner {
 public:
  const Node& Root() const { return _root; }
  // Destroys the object, and with it this component, at the frame's end.
  void Destroy() const { _root.Destroy(); }

 protected:
  // Loads its own template under `parent`.
  Component(const QString& templatePath, const Node& parent) : _root(Node::Load(templatePath, parent)) {}
  // Controls an object of somebody else's template.
  explicit Component(Node root) : _root(std::move(root)) {}

  template <class Handle = Node>
  Handle Find(const QString& path) const {
    return _root.Find<Handle>(path);
  }

  // Right after construction, when a singleton's Instance() is already set.
  virtual void OnCreate() {}
  // Before the frame of its creation ends, when everything created with it exists.
  virtual void OnStart() {}
  // Whenever the object comes on screen or leaves it, also through an ancestor. OnShown follows OnStart if it is
  // showing.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  // The app went to the background, or came back.
  virtual void OnPause(bool /*paused*/) {}
  // Each frame, or each ambient frame, but only while SetUpdating(true) holds: a screen where nothing moves must cost
  // nothing.
  virtual void OnUpdate() {}
  void SetUpdating(bool updating, Pace pace = Pace::EveryFrame);
  // In OnUpdate: the time since the update before, capped as the loop's DeltaTime is.
  double UpdateSeconds() const { return _updateSeconds; }

 private:
  friend class ComponentRegistry;
  Routine UpdateEachFrame(Pace pace);

  Node _root;
  Owner _engineCalls;
  RoutineHandle _updates;
  double _updateSeconds = 0;
};

// Gives a component class a static Instance(): its one live component, or null. A second one destroys itself.
template <class T>
class Singleton {
 public:
  static T* Instance() { return static_cast<T*>(_instance); }

  // For Create. One that is about to be destroyed gives way.
  bool BecomeInstance() {
    if (_instance && !Instance()->Root().IsBeingDestroyed()) return false;
    _instance = this;
    return true;
  }

 protected:
  ~Singleton() {
    if (_instance == this) _instance = nullptr;
  }

 private:
  static inline Singleton* _instance = nullptr;
};

namespace detail {
void AdoptComponent(std::unique_ptr<Component> component, bool isDuplicate);
}

// Makes a component and hands it to the stage. Keep the pointer only where the component cannot be destroyed first
// (as in a parent panel); elsewhere keep its Root() or ask for its Instance().
template <class T, class... Arguments>
T* Create(Arguments&&... arguments) {
  auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  T* created = component.get();
  bool isDuplicate = false;
  if constexpr (requires { created->BecomeInstance(); }) isDuplicate = !created->BecomeInstance();
  detail::AdoptComponent(std::move(component), isDuplicate);
  return created;
}

// A singleton that is made when it is first needed.
template <class T>
T& InstanceOrNew() {
  return T::Instance() ? *T::Instance() : *Create<T>();
}

}  // namespace brenzo
