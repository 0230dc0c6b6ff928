/*
 * Changes a question's variables for the length of one template build. Provide and Define note
 * each name they add in a shared list, and CleanUp, which has to come last, removes those names
 * again. Swap and SetValue work on variables directly and leave no note.
 */
#include "app/questions/hints/rules/TemplateVariables.h"

#include <nlohmann/json.hpp>

#include "app/questions/hints/rules/BrenzoParser.h"
#include "app/questions/hints/rules/TemplateEntry.h"
#include "sdk/core/records/Question.h"

namespace brenzo {

using namespace TemplateValue;

void TemplateVariables::Swap(const JsonValue& names) {
  TextMap& variables = _question.varVals;
  const QString first = AsText(Element(names, 0));
  const QString second = AsText(Element(names, 1));
  // Both names are checked before either is written, so a failed swap changes nothing.
  if (!variables.Contains(first) || !variables.Contains(second)) {
    throw TemplateError(QString("\"%1\" and \"%2\" are not both variables").arg(first, second));
  }
  const QString firstValue = variables.Value(first);
  variables.Set(first, variables.Value(second));
  variables.Set(second, firstValue);
}

// Does not check for an existing name: its value is replaced, and CleanUp later removes the
// variable instead of bringing the old value back.
void TemplateVariables::Provide(const QString& name, const QString& value) {
  _question.varVals.Set(name, value);
  _added.append(name);
}

void TemplateVariables::Add(const QString& name, const QString& value) {
  if (_question.varVals.Contains(name)) throw TemplateError(QString("The variable \"%1\" exists already").arg(name));
  Provide(name, value);
}

void TemplateVariables::Define(const JsonValue& table) {
  const TemplateEntry entry(table, _question);
  if (!entry.ConditionHolds()) return;
  const QString name = AsText(entry.Raw("name"));
  if (entry.Raw("value").is_string()) {
    // A text with a quote in it loses its first character, whatever that is.
    const QString text = entry.Word("value");
    return Add(name, text.contains('"') ? text.mid(1) : text);
  }

  // With an "array" the number is split into places, each stored under the name with the place's
  // text added. For 347, the name "n" and "100,10,1", this gives n100 = 3, n10 = 4 and n1 = 7. A
  // place of 0 stores 0 and leaves the remainder alone, which avoids a division by zero.
  int running = ToInteger(entry.Value("value"));
  if (!entry.Has("array")) return Add(name, QString::number(running));
  for (const QString& placeText : entry.Word("array").split(',')) {
    const int place = IntegerField(placeText, ',', 0);
    Add(name + placeText, QString::number(place == 0 ? 0 : running / place));
    if (place != 0) running %= place;
  }
}

// Reads the first entry of the list. Its "value" is the name of the variable, and "set" is the new
// number.
void TemplateVariables::SetValue(const JsonValue& entries) {
  const TemplateEntry entry(Element(entries, 0), _question);
  BrenzoParser::SetVarValue(_question.varVals, AsText(entry.Raw("value")), entry.Value("set"));
}

void TemplateVariables::CleanUp() {
  // The list is emptied as it is taken, so a second call removes nothing.
  for (const QString& name : std::exchange(_added, {})) _question.varVals.Remove(name);
}

}  // namespace brenzo
