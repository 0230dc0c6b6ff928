#pragma once

#include <QStringList>

#include "sdk/core/Json.h"

namespace brenzo {

struct Question;

// What one build of a template does to its question's variables. Faults throw TemplateError.
class TemplateVariables {
 public:
  explicit TemplateVariables(Question& question) : _question(question) {}

  // A template's "swap".
  void Swap(const JsonValue& names);
  // A value that the builder lends to the template.
  void Provide(const QString& name, const QString& value);
  // One entry of a template's "vars".
  void Define(const JsonValue& table);
  // An object's "setval".
  void SetValue(const JsonValue& entries);
  // Removes what was provided and defined. Swaps and values set in the question's own variables stay.
  void CleanUp();

 private:
  void Add(const QString& name, const QString& value);

  Question& _question;
  QStringList _added;
};

}  // namespace brenzo
