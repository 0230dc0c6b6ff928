/*
 * Guards each step from decoded JSON to a usable value: a check either hands on what it was given
 * or throws a TemplateError that says what was found. The table and list accessors return
 * references into the template, so they can be nested in one expression but must not outlive it.
 */
#include "app/questions/hints/rules/TemplateValue.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"

namespace brenzo::TemplateValue {
namespace {

const JsonValue& Expect(const JsonValue& value, bool fits, const char* form) {
  if (!fits) throw TemplateError(QString("Expected %1 but found %2").arg(form, value.type_name()));
  return value;
}

}  // namespace

// The key is tested first because `[]` on a const JSON object must not be given a key that it
// lacks.
const JsonValue& Required(const JsonValue& table, const char* key) {
  if (!AsTable(table).contains(key)) throw TemplateError(QString("The key \"%1\" is missing").arg(key));
  return table[key];
}

const JsonValue& Element(const JsonValue& list, std::size_t index) {
  if (index >= AsList(list).size()) throw TemplateError(QString("A list has no element %1").arg(index));
  return list[index];
}

const JsonValue& AsList(const JsonValue& value) { return Expect(value, value.is_array(), "a list"); }
const JsonValue& AsTable(const JsonValue& value) { return Expect(value, value.is_object(), "an object"); }
QString AsText(const JsonValue& value) { return Json::Text(Expect(value, value.is_string(), "a text")); }

float Finite(float value) {
  if (!std::isfinite(value)) throw TemplateError(FormatFloat(value) + " is no measure");
  return value;
}

int ToInteger(float value) {
  constexpr float kBeyondIntegers = 2147483648.f;
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too. The cast below is undefined for values outside the range of int.
  if (!(std::abs(value) < kBeyondIntegers)) throw TemplateError(FormatFloat(value) + " is no integer");
  return static_cast<int>(value);
}

// -3 becomes 0 and 1000 passes, while 1001 throws.
int ToCount(float value) {
  const int count = ToInteger(value);
  if (count > kMostObjects) throw TemplateError(FormatFloat(value) + " objects are too many");
  return std::max(count, 0);
}

int IntegerField(const QString& text, QChar separator, int field) {
  const auto value = ParseInt(text.section(separator, field, field));
  // Fields count from 0 in the code but from 1 in the message.
  if (!value) throw TemplateError(QString("Field %1 of \"%2\" is no integer").arg(field + 1).arg(text));
  return *value;
}

}  // namespace brenzo::TemplateValue
