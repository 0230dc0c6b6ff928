#pragma once

#include <concepts>
#include <optional>

#include <QString>

#include "engine/core/NumberText.h"
#include "sdk/core/OrderedMap.h"

namespace brenzo {

// A parameter's value in its text form. A parameter without a value is left out of its event.
struct EventValue {
  EventValue(std::nullopt_t = std::nullopt) {}
  EventValue(const QString& value) : text(value) {}
  EventValue(const char* value) : text(value) {}
  EventValue(bool value) : text(value ? "True" : "False") {}
  EventValue(std::integral auto value) : text(QString::number(value)) {}
  EventValue(std::floating_point auto value) : text(FormatFloat(value)) {}
  template <class T>
  EventValue(const std::optional<T>& value) : text(value ? EventValue(*value).text : std::nullopt) {}

  std::optional<QString> text;
};

// Parameters or user properties, in the order in which they are sent: {{"player_name", name}, {"level", 3}}.
using EventParameters = OrderedMap<EventValue>;

}  // namespace brenzo
