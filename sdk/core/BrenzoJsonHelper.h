#pragma once

#include "sdk/core/RecordJson.h"

// Reads JSON text with the reader that suits its top-level shape. Text that cannot be read gives no value.
namespace brenzo::BrenzoJsonHelper {

template <Record R>
std::optional<R> ReadObject(const QString& text) {
  return ReadRecord<R>(text, JsonReader::Engine);
}

template <Record R>
std::optional<std::vector<R>> ReadList(const QString& text) {
  return ReadRecord<std::vector<R>>(text, JsonReader::General);
}

}  // namespace brenzo::BrenzoJsonHelper
