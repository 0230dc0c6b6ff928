/*
 * Packs a message, its details and the place of the call into a BrenzoError and raises it on one
 * shared event. The other overloads turn their details into text and pass the caller's place on,
 * so the trace names the original call.
 */
#include "sdk/core/BrenzoError.h"

#include <nlohmann/json.hpp>

namespace brenzo {

Event<BrenzoError> BrenzoError::BrenzoErrorEvent;

void BrenzoError::ThrowBrenzoError(const QString& message, const QString& details, bool isError, Place place) {
  // Keeps the part after the last slash: "sdk/core/Json.cpp" becomes "Json.cpp".
  const QString file = QString(place.file_name()).section('/', -1);
  const QString trace = QString("at %1 (%2:%3)").arg(place.function_name(), file, QString::number(place.line()));
  BrenzoErrorEvent.Raise({message, details, trace, isError});
}

void BrenzoError::ThrowBrenzoError(const QString& message, const char* details, bool isError, Place place) {
  ThrowBrenzoError(message, QString(details), isError, place);
}

void BrenzoError::ThrowBrenzoError(const QString& message, const JsonValue& details, bool isError, Place place) {
  // A table that cannot be encoded is reported with empty details.
  const QString text = details.is_null() ? "Hashtable is null." : Json::JsonEncode(details).value_or("");
  ThrowBrenzoError(message, text, isError, place);
}

}  // namespace brenzo
