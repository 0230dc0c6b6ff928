#pragma once

#include <optional>

#include <QString>
#include <nlohmann/json_fwd.hpp>

namespace brenzo {

// An untyped value: a table that keeps its members' order, a list, a text, a number, a flag or null.
using JsonValue = nlohmann::ordered_json;

// The SDK's own lenient reader and its writer, for legacy requests, error details and visual-hint templates.
namespace Json {

// The value that the text starts with; null when it is malformed or nested too deeply. Commas are optional.
// A whole number keeps its exact digits; any other number has single precision.
JsonValue JsonDecode(const QString& text);

// Plain ASCII, with ", " between entries. Nothing when the value holds an integer beyond 32 bits, a number that is
// not finite, or bytes.
std::optional<QString> JsonEncode(const JsonValue& value);

// A text as it is, a number in its decimal form, "True" or "False", a table or list encoded, and "" for null.
QString Text(const JsonValue& value);

// The member of that name; null when it is absent or `table` is no table.
const JsonValue& Member(const JsonValue& table, const QString& name);

// 0 when the first token of the last decoded text could not begin a value, else -1.
int LastErrorIndex();
QString LastDecode();

}  // namespace Json
}  // namespace brenzo
