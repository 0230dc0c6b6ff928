#pragma once

#include <functional>

#include <QString>

#include "engine/core/Owner.h"

namespace brenzo {

using Action = std::function<void()>;
using TextHandler = std::function<void(const QString&)>;

// Calls a callback that may be absent.
template <class... Parameters, class... Arguments>
void Notify(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

// The callback, ending with its owner. An absent one stays absent.
template <class Signature>
std::function<Signature> OwnedBy(const Owner* owner, std::function<Signature> callback) {
  if (!callback) return {};
  return owner->Guard(std::move(callback));
}

}  // namespace brenzo
