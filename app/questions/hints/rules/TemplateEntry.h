#pragma once

#include <optional>

#include <QPointF>

#include "app/questions/hints/rules/TemplateValue.h"

namespace brenzo {

struct Question;

// What an entry of "objects" makes.
enum class HintKind { Pie, Container, Text, RepeatedImages, Grid, Image };

// One object of a template, read against a question. A key that is read but missing or malformed throws TemplateError.
class TemplateEntry {
 public:
  // The keys of repeated images are read with each image's `index`.
  TemplateEntry(const JsonValue& table, const Question& question, int index = 0);

  TemplateEntry WithIndex(int index) const { return {_table, _question, index}; }
  TemplateEntry Nested(const JsonValue& table) const { return {table, _question}; }

  bool Has(const char* key) const;
  const JsonValue& Raw(const char* key) const { return TemplateValue::Required(_table, key); }
  float Value(const char* key) const;
  // A length or an angle, which the scene can only take when it is finite.
  float Measure(const char* key) const { return TemplateValue::Finite(Value(key)); }
  // Whether the key is there and above 0.
  bool Flag(const char* key) const { return Has(key) && Value(key) > 0; }
  // A text as it is written; empty when the key is not there.
  QString Word(const char* key) const { return Has(key) ? TemplateValue::AsText(Raw(key)) : QString(); }
  // A text, or that of the variable that a node names.
  QString TextForm(const char* key) const;
  // A text, or a number formatted.
  QString Caption(const char* key) const;

  bool ConditionHolds() const { return !Has("condition") || Flag("condition"); }
  // "count", rounded up.
  int Count() const;
  HintKind Kind() const;
  // From "x" and "y", which may name one variable that holds a pair such as "3,4".
  std::optional<QPointF> Position() const;
  // Of a pie, in degrees.
  float FilledAngle() const;

 private:
  const JsonValue& _table;
  const Question& _question;
  int _index;
};

}  // namespace brenzo
