#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"

namespace brenzo {

// A multicast event. Handlers run inside Raise, in the order of subscription, and may subscribe, unsubscribe or
// destroy the event while it is being raised.
template <class... Arguments>
class Event {
 public:
  using Handler = std::function<void(const Arguments&...)>;

  void Subscribe(const Owner* owner, Handler handler) {
    std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->life.IsAlive(); });
    _subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner->Life(), std::move(handler)}));
  }

  // Ends every subscription of that owner.
  void Unsubscribe(const Owner* owner) {
    for (const auto& subscription : _subscriptions) {
      if (subscription->life == owner->Life()) subscription->life = {};
    }
  }

  void Raise(const Arguments&... arguments) const {
    const auto subscriptions = _subscriptions;
    for (const auto& subscription : subscriptions) {
      if (subscription->life.IsAlive()) subscription->handler(arguments...);
    }
  }

 private:
  struct Subscription {
    Lifetime life;
    Handler handler;
  };

  std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace brenzo
