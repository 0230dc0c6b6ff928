#pragma once

#include "sdk/core/Json.h"
#include "sdk/core/OrderedMap.h"

namespace brenzo {

struct Question;

// Evaluates a template's values against a question, in single precision. A value is a number, a variable's name or an
// expression node; a malformed one throws TemplateError. `index` is what {"val": "index"} yields.
namespace BrenzoParser {

float GetFloatFromHashtable(const JsonValue& hash, const Question& question, int index);
float GetFloatValue(const JsonValue& obj, const Question& question, int index);

// A name that is no variable is looked up as a keyword, and so is 0 when it is not one either.
float GetVarValue(const TextMap& vars, const QString& input);
// Never adds a variable.
void SetVarValue(TextMap& vars, const QString& input, float newVal);
QString GetStringVarValue(const TextMap& vars, const QString& input);
// The text of the variable that a "val" node names; empty for any other node.
QString GetStringFromHashtable(const JsonValue& hash, const Question& question, int index);

}  // namespace BrenzoParser
}  // namespace brenzo
