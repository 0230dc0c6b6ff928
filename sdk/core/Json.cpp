/*
 * Reads JSON text into JsonValue and writes it back, with its own rules in place of the library's
 * parser. JsonDecode runs a Reader, whose value, table and list steps call one another and hand
 * any failure straight up. JsonEncode and Text share the writing: JsonEncode leaves numbers to
 * Text, and Text leaves tables and lists to JsonEncode. The last decoded text and its error index
 * are kept per run, and each JsonDecode overwrites them.
 */
#include "sdk/core/Json.h"

#include <cmath>
#include <limits>

#include <QStringList>
#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"
#include "engine/core/PerRun.h"

namespace brenzo::Json {
namespace {

// Bounds the recursion, so that deeply nested text cannot exhaust the stack. The outermost value
// has depth 0; one at depth 201 makes the whole read fail.
constexpr int kDeepestNesting = 200;
constexpr int kEscapeDigits = 4;
constexpr int kHexadecimal = 16;
// The letters that may follow a backslash, and the characters for which they stand.
constexpr QStringView kEscapeLetters = u"\"\\bfnrt";
// This list and the one above are matched by index, in ReadEscape one way and in Quote the other,
// so they must keep the same order and length.
constexpr QStringView kEscapedCharacters = u"\"\\\b\f\n\r\t";

struct LastDecoded {
  int errorIndex = -1;
  QString text;
};

// One pass over one text. Each step gives nothing when the text is malformed.
class Reader {
 public:
  // Holds only a view, so the text must outlive the reader.
  explicit Reader(QStringView text) : _rest(text) {}

  // Looks at the first characters only; what follows may still be malformed.
  bool IsAtValue() {
    const QChar next = Peek();
    return QStringView(u"{[\"").contains(next) || BeginsNumber(next) || _rest.startsWith(u"true") ||
           _rest.startsWith(u"false") || _rest.startsWith(u"null");
  }

  std::optional<JsonValue> ReadValue(int depth) {
    if (depth > kDeepestNesting) return std::nullopt;
    if (Take(u"{")) return ReadTable(depth);
    if (Take(u"[")) return ReadList(depth);
    if (Take(u"true")) return JsonValue(true);
    if (Take(u"false")) return JsonValue(false);
    if (Take(u"null")) return JsonValue();
    if (BeginsNumber(Peek())) return ReadNumber();
    if (Peek() != '"') return std::nullopt;
    const auto text = ReadString();
    if (!text) return std::nullopt;
    return JsonValue(text->toStdString());
  }

 private:
  static bool BeginsNumber(QChar c) { return c == '-' || (c >= '0' && c <= '9'); }

  // The next character that is not white space; the null character at the end.
  QChar Peek() {
    while (!_rest.isEmpty() && QStringView(u" \t\n\r").contains(_rest.front())) Advance(1);
    return _rest.isEmpty() ? QChar() : _rest.front();
  }

  bool Take(QStringView token) {
    // Called for its side effect of skipping white space, so that the token is sought at the next
    // real character.
    Peek();
    if (!_rest.startsWith(token)) return false;
    Advance(token.size());
    return true;
  }

  // The count must not exceed what is left, so callers check that first.
  QStringView Advance(qsizetype count) {
    const QStringView passed = _rest.first(count);
    _rest = _rest.sliced(count);
    return passed;
  }

  std::optional<JsonValue> ReadTable(int depth) {
    JsonValue table = JsonValue::object();
    while (!Take(u"}")) {
      // Commas are skipped wherever they occur, so missing, doubled and trailing ones are all
      // accepted.
      if (Take(u",")) continue;
      // Any character that begins a token is taken for the name's opening quote.
      if (!IsAtValue() && Peek() != ']' && Peek() != ':') return std::nullopt;
      const auto name = ReadString();
      if (!name || !Take(u":")) return std::nullopt;
      auto value = ReadValue(depth + 1);
      if (!value) return std::nullopt;
      // When a name occurs twice, the later value wins.
      table[name->toStdString()] = std::move(*value);
    }
    return table;
  }

  std::optional<JsonValue> ReadList(int depth) {
    JsonValue list = JsonValue::array();
    while (!Take(u"]")) {
      if (Take(u",")) continue;
      auto value = ReadValue(depth + 1);
      if (!value) return std::nullopt;
      list.push_back(std::move(*value));
    }
    return list;
  }

  std::optional<QString> ReadString() {
    // Drops the opening quote without looking at it.
    Advance(1);
    QString text;
    while (!_rest.isEmpty()) {
      const QChar c = Advance(1).front();
      if (c == '"') return text;
      if (c != '\\') {
        text += c;
      } else if (!ReadEscape(text)) {
        break;
      }
    }
    return std::nullopt;
  }

  bool ReadEscape(QString& text) {
    if (_rest.isEmpty()) return false;
    const QChar letter = Advance(1).front();
    if (letter == 'u') return ReadCodeUnit(text);
    if (letter == '/') text += letter;
    if (const auto index = kEscapeLetters.indexOf(letter); index >= 0) text += kEscapedCharacters[index];
    // An unknown letter is dropped along with its backslash, and reading goes on.
    return true;
  }

  bool ReadCodeUnit(QString& text) {
    if (_rest.size() < kEscapeDigits) return false;
    const QStringView digits = Advance(kEscapeDigits);
    // The digits are checked by hand because the conversion below discards its success flag and
    // would turn bad digits into 0.
    for (const QChar digit : digits) {
      if (!QStringView(u"0123456789abcdefABCDEF").contains(digit)) return false;
    }
    // One escape is one UTF-16 unit, so a character outside the basic plane arrives as two escapes
    // that join up in the text.
    text += QChar(digits.toUShort(nullptr, kHexadecimal));
    return true;
  }

  std::optional<JsonValue> ReadNumber() {
    qsizetype length = 0;
    while (length < _rest.size() && QStringView(u"0123456789+-.eE").contains(_rest[length])) ++length;
    const QString run = Advance(length).toString();
    bool isWhole = false;
    // Whole numbers are tried first to keep all 64 bits. Text such as "1e3" or "2.0", or a number
    // too large for 64 bits, goes on to ParseFloat.
    if (const std::int64_t whole = run.toLongLong(&isWhole); isWhole) return JsonValue(whole);
    const auto number = ParseFloat(run);
    if (!number) return std::nullopt;
    return JsonValue(*number);
  }

  QStringView _rest;
};

// A value does not remember its precision: one that a float holds exactly gets a float's seven digits, unless that
// would change a large whole number such as a time stamp.
QString FractionText(double value) {
  constexpr int kDoubleDigits = 15;
  const QString brief = FormatFloat(value);
  const bool isFloat = std::abs(value) <= std::numeric_limits<float>::max() && static_cast<float>(value) == value;
  // 16777217 cannot be written with seven digits without changing, and neither can 16777216, which
  // a float does hold; this test gives the latter its full digits.
  const bool losesWholeDigits = value == std::trunc(value) && brief.toDouble() != value;
  return isFloat && !losesWholeDigits ? brief : QString::number(value, 'G', kDoubleDigits);
}

QString Quote(const std::string& text) {
  QString quoted = "\"";
  for (const QChar c : QString::fromStdString(text)) {
    if (const auto index = kEscapedCharacters.indexOf(c); index >= 0) {
      quoted += '\\';
      quoted += kEscapeLetters[index];
    } else if (c >= ' ' && c <= '~') {
      quoted += c;
    } else {
      quoted += "\\u" + QString::number(c.unicode(), kHexadecimal).rightJustified(kEscapeDigits, '0');
    }
  }
  return quoted + '"';
}

std::optional<QString> EncodeEntries(const JsonValue& container) {
  QStringList entries;
  for (auto entry = container.begin(); entry != container.end(); ++entry) {
    const auto value = JsonEncode(*entry);
    // One entry that cannot be written fails the whole container, at any depth.
    if (!value) return std::nullopt;
    // Only a table's entries have a key; asking a list's entry for one would throw.
    entries.append(container.is_object() ? Quote(entry.key()) + ':' + *value : *value);
  }
  return container.is_object() ? '{' + entries.join(", ") + '}' : '[' + entries.join(", ") + ']';
}

}  // namespace

JsonValue JsonDecode(const QString& text) {
  Reader reader(text);
  // The index is 0 when the text does not begin like a value and -1 otherwise, even if reading
  // fails further on.
  PerRun<LastDecoded>() = {.errorIndex = reader.IsAtValue() ? -1 : 0, .text = text};
  // Malformed text gives null, just as the text "null" does.
  return reader.ReadValue(0).value_or(JsonValue());
}

std::optional<QString> JsonEncode(const JsonValue& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_string()) return Quote(value.get_ref<const std::string&>());
  if (value.is_structured()) return EncodeEntries(value);
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  // Whole numbers must fit an int, so 3000000000 gives nothing, whereas a fraction need only be
  // finite.
  if (value.is_number_integer() ? !fits : !std::isfinite(number)) return std::nullopt;
  return Text(value);
}

// Unlike JsonEncode, this leaves strings unquoted, capitalises booleans, accepts whole numbers of
// any size and gives an empty text for null.
QString Text(const JsonValue& value) {
  if (value.is_string()) return QString::fromStdString(value.get_ref<const std::string&>());
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_integer()) return QString::fromStdString(value.dump());
  if (value.is_number_float()) return FractionText(value.get<double>());
  return value.is_structured() ? JsonEncode(value).value_or("") : "";
}

const JsonValue& Member(const JsonValue& table, const QString& name) {
  // Static, so that the reference returned for a missing member stays valid. A reference to a
  // found member lives only as long as the table.
  static const JsonValue kNull;
  const auto member = table.find(name.toStdString());
  return member == table.end() ? kNull : *member;
}

int LastErrorIndex() { return PerRun<LastDecoded>().errorIndex; }
QString LastDecode() { return PerRun<LastDecoded>().text; }

}  // namespace brenzo::Json
