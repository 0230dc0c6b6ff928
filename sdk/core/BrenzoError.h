#pragma once

#include <source_location>

#include <QString>

#include "engine/core/Event.h"
#include "sdk/core/Json.h"

namespace brenzo {

// An error, or a piece of information, that is meant for the user.
struct BrenzoError {
  using BrenzoErrorHandler = Event<BrenzoError>::Handler;
  using Place = std::source_location;

  QString ErrorMessage;
  QString ErrorDetails;
  // Where the error was raised.
  QString ErrorStackTrace;
  bool IsError = true;

  // The app's error view listens here. An error that nobody listens for is dropped.
  static Event<BrenzoError> BrenzoErrorEvent;

  // Raises the event; despite the name, no exception is thrown.
  static void ThrowBrenzoError(const QString& message, const QString& details, bool isError,
                               Place place = Place::current());
  static void ThrowBrenzoError(const QString& message, const char* details, bool isError,
                               Place place = Place::current());
  // The details are a table, shown as its JSON text.
  static void ThrowBrenzoError(const QString& message, const JsonValue& details, bool isError,
                               Place place = Place::current());
};

}  // namespace brenzo
