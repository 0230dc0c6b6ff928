#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace brenzo {

// Tells whether an owner is still there, without keeping it.
class Lifetime {
 public:
  Lifetime() = default;
  explicit Lifetime(std::weak_ptr<const void> token) : _token(std::move(token)) {}

  bool IsAlive() const { return !_token.expired(); }
  bool operator==(const Lifetime& other) const {
    return !_token.owner_before(other._token) && !other._token.owner_before(_token);
  }

 private:
  std::weak_ptr<const void> _token;
};

// What routines, delayed calls, callbacks and subscriptions belong to and end with. Derive from it, or keep one as
// a member for work with a shorter life (one question, one puzzle) and call EndAll when that life is over.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  // Runs the routine at once, up to its first wait.
  RoutineHandle Start(Routine routine);
  RoutineHandle After(double seconds, std::function<void()> call);
  RoutineHandle AtEndOfFrame(std::function<void()> call);

  // Stops the routines and delayed calls.
  void StopRoutines();
  // Also drops the callbacks and subscriptions made so far. The owner can be used again afterwards.
  void EndAll();

  Lifetime Life() const { return Lifetime(_token); }

  // Wraps a callback so that it does nothing once this owner has ended.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [life = Life(), callback = std::move(callback)](auto&&... arguments) {
      if (life.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 private:
  std::shared_ptr<const void> _token = std::make_shared<char>();
  std::vector<std::shared_ptr<Task>> _tasks;
};

}  // namespace brenzo
