#pragma once

#include <tuple>

#include <QString>

// Lists a record's fields in wire order; their names are the JSON member names. RecordJson.h reads and writes by it.
#define BRENZO_FIELDS(...)                                 \
  static constexpr const char* kFieldNames = #__VA_ARGS__; \
  auto Fields() { return std::tie(__VA_ARGS__); }          \
  auto Fields() const { return std::tie(__VA_ARGS__); }

namespace brenzo {

// The base of the records that carry an id text.
struct ADbObject {
  QString id;
};

// A JSON value whose type the backend chooses.
struct UntypedValue {
  enum class Kind { Null, Integer, Fraction, Text, Flag, Array, Object };

  Kind kind = Kind::Null;
  // A text without its quotes, nothing for null, and the JSON text of anything else.
  QString text;
};

}  // namespace brenzo
