/*
 * Parses JSON text into a tree and converts its values to the types of record fields, and writes
 * single values back as JSON. Parse checks the nesting, builds the tree and hands a reader for its
 * root to the callback; the templates in the header then descend through Member, ForEachElement
 * and ForEachMember, which make a reader for each child and pass the matching mode on. A Read that
 * gives false stops the walk, and Parse gives false in turn.
 */
#include "sdk/core/RecordJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDateTime>
#include <nlohmann/json.hpp>

namespace brenzo::detail {
namespace {

using Value = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;

// Copying and writing a parsed value recurse, so the depth is bounded before anything is parsed.
bool NestsTooDeep(const QByteArray& text) {
  int depth = 0;
  bool inString = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char character = text[i];
    if (character == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (character == '\\') ++i;
    } else if (character == '[' || character == '{') {
      // The 64th level passes and the 65th is refused. Unbalanced brackets are left for the parser
      // to reject.
      if (++depth > kDeepestNesting) return true;
    } else if (character == ']' || character == '}') {
      --depth;
    }
  }
  return false;
}

QByteArray Dump(const Value& value) {
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  return QByteArray::fromStdString(value.dump(-1, ' ', false, Value::error_handler_t::replace));
}

QString TextOf(const Value& value) {
  if (value.is_null()) return {};
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromUtf8(Dump(value));
}

UntypedValue::Kind KindOf(const Value& value) {
  using Kind = UntypedValue::Kind;
  // Integers are tested first, because is_number holds for them too.
  if (value.is_number_integer()) return Kind::Integer;
  if (value.is_number()) return Kind::Fraction;
  if (value.is_string()) return Kind::Text;
  if (value.is_boolean()) return Kind::Flag;
  if (value.is_array()) return Kind::Array;
  return value.is_object() ? Kind::Object : Kind::Null;
}

}  // namespace

// A field list arrives as one text such as "Id, Email"; without its spaces it splits into names
// that line up with the fields by position.
QStringList SplitFieldNames(const char* names) { return QString(names).remove(' ').split(','); }

bool ValueReader::Parse(const QString& text, JsonReader reader, const Use& use) {
  const QByteArray bytes = text.toUtf8();
  if (NestsTooDeep(bytes)) return false;
  // Readers point into this local tree, so none may be kept after the callback returns.
  const Value value = Value::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  return !value.is_discarded() && !value.is_null() && use(ValueReader(value, reader));
}

// Null leaves the target as it was, and a flag gives 1 or 0. Numbers and numeric texts lose their
// fraction toward zero: 3.9 and "3.9" both give 3. Other texts, lists and tables fail without
// touching the target.
bool ValueReader::Read(int& target) const {
  if (IsNull()) return true;
  if (_value->is_boolean()) {
    target = _value->get<bool>();
    return true;
  }
  bool isNumber = _value->is_number();
  const double number = std::trunc(isNumber ? _value->get<double>() : TextOf(*_value).toDouble(&isNumber));
  // The range is checked while the number is still a double, since casting one that int cannot
  // hold is undefined. NaN fails both comparisons.
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  if (isNumber && fits) target = static_cast<int>(number);
  return isNumber && fits;
}

// Takes true and false as flags or as texts in any case; the rest goes through the int reading, so
// "2" gives true and 0.5, cut to 0, gives false. Null sets the target to false.
bool ValueReader::Read(bool& target) const {
  const QString text = TextOf(*_value).toLower();
  int number = text == "true";
  if (text != "true" && text != "false" && !Read(number)) return false;
  target = number != 0;
  return true;
}

bool ValueReader::Read(QString& target) const {
  if (_value->is_structured()) return false;
  target = TextOf(*_value);
  return true;
}

bool ValueReader::Read(QStringList& target) const {
  return ForEachElement([&target](const ValueReader& element) { return element.Read(target.emplace_back()); });
}

bool ValueReader::Read(QDateTime& target) const {
  if (_reader == JsonReader::Engine) return true;
  QString text;
  if (!Read(text)) return false;
  // A text that is no ISO date gives an invalid QDateTime, yet the read still succeeds, so one bad
  // date does not reject the whole record.
  target = QDateTime::fromString(text, Qt::ISODateWithMs);
  return true;
}

bool ValueReader::Read(UntypedValue& target) const {
  target = {KindOf(*_value), TextOf(*_value)};
  return true;
}

bool ValueReader::IsNull() const { return _value->is_null(); }

bool ValueReader::IsObject() const { return _value->is_object(); }

// Call this only on a table, as Read for records does: get_ref throws on other types. An exact
// match wins; otherwise the general reader takes the first match in text order, so for Id it picks
// ID from a text that holds ID and then id.
std::optional<ValueReader> ValueReader::Member(const QString& name) const {
  if (const auto exact = _value->find(name.toStdString()); exact != _value->end()) return ValueReader(*exact, _reader);
  if (_reader == JsonReader::Engine) return std::nullopt;
  for (const auto& [key, member] : _value->get_ref<const Value::object_t&>()) {
    if (name.compare(QString::fromStdString(key), Qt::CaseInsensitive) == 0) return ValueReader(member, _reader);
  }
  return std::nullopt;
}

bool ValueReader::ForEachElement(const Use& use) const {
  // Null counts as an empty list and succeeds without a call; any other type that is not a list
  // fails.
  if (!_value->is_array()) return IsNull();
  return std::all_of(_value->begin(), _value->end(),
                     [&](const Value& element) { return use(ValueReader(element, _reader)); });
}

bool ValueReader::ForEachMember(const std::function<bool(const QString&, const ValueReader&)>& use) const {
  if (!IsObject()) return IsNull();
  return std::ranges::all_of(_value->get_ref<const Value::object_t&>(), [&](const auto& member) {
    return use(QString::fromStdString(member.first), ValueReader(member.second, _reader));
  });
}

QByteArray WriteValue(int value) { return QByteArray::number(value); }
QByteArray WriteValue(bool value) { return Dump(value); }
// JSON has no NaN or infinity, so the library writes null for them.
QByteArray WriteValue(double value) { return Dump(value); }
// A null QString becomes "" and not null.
QByteArray WriteValue(const QString& value) { return Dump(value.toStdString()); }
QByteArray WriteValue(const std::vector<int>& values) { return Dump(values); }

}  // namespace brenzo::detail
