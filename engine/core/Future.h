#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"

namespace brenzo {

// A value that arrives later on the main loop. Copies share it. Await it in a routine, or give it a callback.
template <class T>
class Future {
 public:
  bool IsReady() const { return _state->value.has_value(); }
  const T& Value() const { return _state->value.value(); }

  // Calls back when the value is there (at once if it already is), unless the owner has ended.
  void Then(const Owner* owner, std::function<void(const T&)> callback) const {
    if (IsReady()) return callback(Value());
    _state->waiters.push_back(owner->Guard(std::move(callback)));
  }

  // For the producer. Only the first value counts.
  void Resolve(T value) const {
    if (IsReady()) return;
    const auto state = _state;
    state->value = std::move(value);
    for (const auto& waiter : std::exchange(state->waiters, {})) CallSafely([&] { waiter(*state->value); });
  }

  bool await_ready() const { return IsReady(); }
  void await_suspend(Routine::Handle routine) const {
    _state->waiters.push_back([task = Task::Suspend(routine)](const T&) {
      if (const auto waiting = task.lock()) waiting->Resume();
    });
  }
  T await_resume() const { return Value(); }

 private:
  struct State {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> waiters;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace brenzo
