#pragma once

#include <stdexcept>

#include "sdk/core/Json.h"

namespace brenzo {

// A fault in a visual-hint template, or in the variables that it reads. It ends the build.
class TemplateError : public std::runtime_error {
 public:
  explicit TemplateError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// Checked access to a decoded template. Whatever is missing or of another form is a TemplateError.
namespace TemplateValue {

// The most objects that one entry may ask for.
constexpr int kMostObjects = 1000;

const JsonValue& Required(const JsonValue& table, const char* key);
const JsonValue& Element(const JsonValue& list, std::size_t index);
const JsonValue& AsList(const JsonValue& value);
const JsonValue& AsTable(const JsonValue& value);
QString AsText(const JsonValue& value);

float Finite(float value);
// Cuts toward zero.
int ToInteger(float value);
// Also refuses more than kMostObjects; a negative count is none.
int ToCount(float value);
// The integer in one of a text's fields: field 1 of "3,4" is 4.
int IntegerField(const QString& text, QChar separator, int field);

}  // namespace TemplateValue
}  // namespace brenzo
