/*
 * Computes the numbers that a template writes as expressions. A number stands for itself, a string
 * names a variable, and a table is an operator whose operands are values again, so GetFloatValue
 * and Evaluation call each other down to the leaves with the same question and index. Names are
 * looked up among the question's variables first and then among the keywords of the path grid. A
 * variable whose text is no number ends the whole evaluation with a TemplateError.
 */
#include "app/questions/hints/rules/BrenzoParser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/questions/hints/BrenzoVisualHintHelper.h"
#include "app/questions/hints/rules/TemplateValue.h"
#include "engine/core/NumberText.h"
#include "sdk/core/records/Question.h"

namespace brenzo::BrenzoParser {
namespace {

using namespace TemplateValue;

// The key of an operator, and what it computes.
template <class Signature>
struct Operator {
  const char* key;
  // A plain function pointer, so the lambdas in the tables below cannot capture anything.
  Signature* apply;
};

constexpr Operator<float(float, float)> kFolds[] = {{"+", [](float a, float b) { return a + b; }},
                                                    {"-", [](float a, float b) { return a - b; }},
                                                    {"*", [](float a, float b) { return a * b; }},
                                                    {"/", [](float a, float b) { return a / b; }}};
constexpr Operator<float(float)> kFunctions[] = {{"ABS", [](float a) { return std::abs(a); }},
                                                 {"SQR", [](float a) { return std::sqrt(a); }},
                                                 {"COS", [](float a) { return std::cos(a); }},
                                                 {"SIN", [](float a) { return std::sin(a); }}};
constexpr Operator<bool(float, float)> kComparisons[] = {{">", [](float a, float b) { return a > b; }},
                                                         {"=", [](float a, float b) { return a == b; }}};

// The evaluation of one node. Its keys are tried in a fixed order, and the first that yields a result wins.
class Evaluation {
 public:
  Evaluation(const JsonValue& node, const Question& question, int index)
      : _node(AsTable(node)), _question(question), _index(index) {}

  float Result() const {
    if (_node.contains("cellheight")) return BrenzoVisualHintHelper::GetCellHeight(AsText(_node["cellheight"]));
    if (_node.contains("val")) return Variable(AsText(_node["val"]));

    // Computed early but returned last, when no other key has given a result. A node with "+" over
    // 1 and 2 and "ABS" over -5 yields 5, yet a fault in the operands of "+" still throws.
    const float folded = Folded();
    for (const auto& [key, apply] : kFunctions) {
      if (const auto operand = FirstOperand(key)) return apply(*operand);
    }
    // The running value starts at 0, so the result is not below 0: 2 and 7 give 7, -3 and -1 give
    // 0.
    if (_node.contains("MAX")) return Fold(_node["MAX"], 0, 0, [](float a, float b) { return std::max(a, b); });
    if (_node.contains("MIN")) {
      // Starting from the largest float lets the first ordinary operand replace it; an empty list
      // returns that start value.
      return Fold(_node["MIN"], 0, std::numeric_limits<float>::max(), [](float a, float b) { return std::min(a, b); });
    }
    // fmod keeps the sign of the first operand: -7 and 3 give -1.
    if (_node.contains("%")) return std::fmod(Value(Element(_node["%"], 0)), Value(Element(_node["%"], 1)));
    for (const auto& [key, holds] : kComparisons) {
      if (!_node.contains(key)) continue;
      const JsonValue& entry = Element(_node[key], 0);
      // Only the chosen branch is looked up and evaluated. An undecided test falls through to the
      // next comparison, then to "ROUND" and the folded value.
      if (const auto outcome = Test(entry, holds)) return Value(Required(entry, *outcome ? "true" : "false"));
    }
    // The default rounding mode takes halves to the even neighbour.
    if (const auto operand = FirstOperand("ROUND")) return std::nearbyint(*operand);
    return folded;
  }

 private:
  float Value(const JsonValue& operand) const { return GetFloatValue(operand, _question, _index); }

  float Variable(const QString& name) const {
    // Comes before the lookup, so a question variable called "index" is hidden here.
    if (name == "index") return static_cast<float>(_index);
    const float value = GetVarValue(_question.varVals, name);
    // The pictures of products and quotients count on this for their widths.
    const QString hint = _question.VHName.toLower();
    // Looks for the digit anywhere in the written number: 19 becomes 20 and 95 becomes 96, while
    // 18 stays.
    const bool widened = (hint.contains("multiplication") || hint.contains("division")) && name.contains("xwidth") &&
                         FormatFloat(value).contains('9');
    return widened ? value + 1 : value;
  }

  std::optional<float> FirstOperand(const char* key) const {
    // A key with an empty list counts as absent, which lets the next key have its turn.
    if (!_node.contains(key) || AsList(_node[key]).empty()) return std::nullopt;
    return Value(_node[key][0]);
  }

  // Works from left to right. Folded passes the first operand as the start and begins at 1, so "-"
  // over 10, 3 and 2 gives 5.
  float Fold(const JsonValue& operands, std::size_t from, float running, float (*apply)(float, float)) const {
    for (std::size_t i = from; i < AsList(operands).size(); ++i) running = apply(running, Value(operands[i]));
    return running;
  }

  // Of several folding keys the last one with operands counts.
  float Folded() const {
    float running = 0;
    // The order is that of kFolds and not of the node: with "+" over 1 and 2 and "*" over 3 and 4
    // the result is 12.
    for (const auto& [key, apply] : kFolds) {
      if (const auto first = FirstOperand(key)) running = Fold(_node[key], 1, *first, apply);
    }
    return running;
  }

  // Nothing when the test is undecided.
  std::optional<bool> Test(const JsonValue& entry, bool (*holds)(float, float)) const {
    const JsonValue& values = AsList(Required(entry, "values"));
    const auto holdsFor = [&](const JsonValue& other) { return holds(Value(values[0]), Value(other)); };
    // The first value is compared with the others, and without a type only with the second. For
    // "=" over 1, 1 and 2, "||" holds and "&&" does not. A single value makes "||" false but
    // leaves "&&" undecided, as does an unknown type.
    if (!entry.contains("type")) return holdsFor(Element(values, 1));

    const QString type = AsText(entry["type"]);
    if (type == "||") return !values.empty() && std::any_of(values.begin() + 1, values.end(), holdsFor);
    if (type == "&&" && values.size() > 1) return std::all_of(values.begin() + 1, values.end(), holdsFor);
    return std::nullopt;
  }

  // Node and question are only referenced, so both must outlive the evaluation.
  const JsonValue& _node;
  const Question& _question;
  int _index;
};

}  // namespace

float GetFloatFromHashtable(const JsonValue& hash, const Question& question, int index) {
  return Evaluation(hash, question, index).Result();
}

float GetFloatValue(const JsonValue& obj, const Question& question, int index) {
  if (obj.is_number()) return obj.get<float>();
  // A bare string does not pass through Variable: the loop index and the widening apply only to a
  // table with "val".
  if (obj.is_string()) return GetVarValue(question.varVals, AsText(obj));
  return GetFloatFromHashtable(obj, question, index);
}

float GetVarValue(const TextMap& vars, const QString& input) {
  const QString* text = vars.Find(input);
  // A name that is neither a variable nor a keyword therefore counts as 0, while a variable with
  // unreadable text throws.
  if (!text) return BrenzoVisualHintHelper::GetValueWithKeyword(input);
  const auto value = ParseFloat(*text);
  if (!value) throw TemplateError(QString("The variable \"%1\" holds \"%2\", which is no number").arg(input, *text));
  return *value;
}

void SetVarValue(TextMap& vars, const QString& input, float newVal) {
  // Changes existing variables only; an unknown name is ignored and not added.
  if (vars.Contains(input)) vars.Set(input, FormatFloat(newVal));
}

QString GetStringVarValue(const TextMap& vars, const QString& input) { return vars.Value(input); }

QString GetStringFromHashtable(const JsonValue& hash, const Question& question, int /*index*/) {
  if (!AsTable(hash).contains("val")) return {};
  const QString name = AsText(hash["val"]);
  // A name made up of digits gives an empty text, and so does an empty name, for which all_of is
  // true.
  const bool isNumber = std::ranges::all_of(name, [](QChar character) { return character.isDigit(); });
  return isNumber ? QString() : GetStringVarValue(question.varVals, name);
}

}  // namespace brenzo::BrenzoParser
