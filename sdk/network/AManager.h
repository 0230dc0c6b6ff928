#pragma once

#include <optional>

#include <QString>

#include "engine/core/PerRun.h"

namespace brenzo {

// The base of the request builders: one of each, made on first use from any thread.
template <class T>
class AManager {
 public:
  static T& Instance() { return PerRun<T>(); }

  // There is no local store: nothing is kept, and so nothing is found.
  template <class Item>
  static void Save(const Item& /*item*/, bool /*updateExisting*/ = true) {}
  template <class Item>
  static std::optional<Item> Get(const QString& /*id*/) {
    return std::nullopt;
  }
};

}  // namespace brenzo
