/*
 * Reads the keys of one template object as numbers, texts, counts and positions, and decides from
 * the keys present what kind of hint the object makes. Raw fetches a key or throws,
 * BrenzoVisualHintCreator evaluates it against the question, and the checks of TemplateValue
 * refuse results that cannot be used. The table and the question are held by reference, so both
 * must outlive the entry.
 */
#include "app/questions/hints/rules/TemplateEntry.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/questions/hints/BrenzoVisualHintCreator.h"

namespace brenzo {

using namespace TemplateValue;

TemplateEntry::TemplateEntry(const JsonValue& table, const Question& question, int index)
    : _table(AsTable(table)), _question(question), _index(index) {}

bool TemplateEntry::Has(const char* key) const { return _table.contains(key); }

float TemplateEntry::Value(const char* key) const {
  return BrenzoVisualHintCreator::GetValueWithIndex(Raw(key), _question, _index);
}

QString TemplateEntry::TextForm(const char* key) const {
  return BrenzoVisualHintCreator::GetStringValue(Raw(key), _question);
}

QString TemplateEntry::Caption(const char* key) const { return BrenzoVisualHintCreator::GetText(Raw(key), _question); }

int TemplateEntry::Count() const { return ToCount(std::ceil(Value("count"))); }

// The order decides when several keys are present: an entry with "text" and "count" is a text. A
// count of 1 does not repeat, but 1.2 does, since Count rounds it up to 2.
HintKind TemplateEntry::Kind() const {
  if (Has("pie")) return HintKind::Pie;
  if (Has("contents")) return HintKind::Container;
  if (Has("text")) return HintKind::Text;
  if (Has("count") && Count() >= 2) return HintKind::RepeatedImages;
  return Has("rows") && Has("columns") ? HintKind::Grid : HintKind::Image;
}

std::optional<QPointF> TemplateEntry::Position() const {
  if (!Has("x") || !Has("y")) return std::nullopt;
  const QString x = TextForm("x");
  const QString y = TextForm("y");
  // Without a text for both keys, each is evaluated as a number. Otherwise x takes the first field
  // of its text and y the second of its own, so both can name a variable holding "3,4".
  if (x.isEmpty() || y.isEmpty()) return QPointF(Measure("x"), Measure("y"));
  return QPointF(IntegerField(x, ',', 0), IntegerField(y, ',', 1));
}

// A plain number is the share of the circle, so 0.25 gives 90. A table gives a fraction, so 1 and
// 4 also give 90, and a `value2` of 0 ends in Finite's TemplateError.
float TemplateEntry::FilledAngle() const {
  constexpr float kFullCircle = 360;
  if (!Raw("pie").contains("value1")) return Finite(Value("pie") * kFullCircle);
  const TemplateEntry fraction = Nested(Raw("pie"));
  return Finite(fraction.Value("value1") * kFullCircle / fraction.Value("value2"));
}

}  // namespace brenzo
