/*
 * Works out small formulas and puts their results into texts. Reader goes through the formula once
 * without building a tree: Chain reads an operand, then takes operators above its binding limit
 * and calls itself for each right-hand side. FillIn passes what stands between braces to Evaluate
 * and the result to FormatNumber.
 */
#include "local-backend/curriculum/Formula.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace brenzo::backend {
namespace {

constexpr int kDecimals = 3;

// A higher `binding` ties its operands more tightly.
struct Operator {
  std::string_view sign;
  int binding;
  double (*apply)(double left, double right);
};

// A sign comes before any shorter one that it begins with.
constexpr Operator kOperators[] = {
    {"&&", 1, [](double left, double right) -> double { return left != 0 && right != 0; }},
    {"<=", 2, [](double left, double right) -> double { return left <= right; }},
    {">=", 2, [](double left, double right) -> double { return left >= right; }},
    {"==", 2, [](double left, double right) -> double { return left == right; }},
    {"!=", 2, [](double left, double right) -> double { return left != right; }},
    {"<", 2, [](double left, double right) -> double { return left < right; }},
    {">", 2, [](double left, double right) -> double { return left > right; }},
    {"+", 3, [](double left, double right) { return left + right; }},
    {"-", 3, [](double left, double right) { return left - right; }},
    {"*", 4, [](double left, double right) { return left * right; }},
    {"/", 4, [](double left, double right) { return left / right; }},
    {"%", 4, [](double left, double right) { return std::fmod(left, right); }},
};

// Reads a formula from left to right, working it out on the way.
class Reader {
 public:
  Reader(std::string_view formula, const Values& values) : _formula(formula), _rest(formula), _values(values) {}

  double Whole() {
    const double value = Chain(0);
    // Chain stops at what it cannot use, so leftovers as in "1 2" or "(1))" show up only here.
    if (!_rest.empty()) throw Malformed();
    return value;
  }

 private:
  // Operands joined by operators that bind more tightly than `binding`.
  double Chain(int binding) {
    // For 2+3*4, Chain(0) reads 2, takes `+` and calls Chain(3); that reads 3, may take `*`
    // because 4 > 3, and returns 12, which gives 14. For 10-4-3, Chain(3) reads 4 but leaves the
    // second `-`, as 3 is not above 3, so the result is (10-4)-3 = 3.
    double value = Operand();
    while (const Operator* next = TakeOperator(binding)) value = next->apply(value, Chain(next->binding));
    return value;
  }

  // Null leaves the sign in place for a caller with a lower limit, or for the check in Whole.
  const Operator* TakeOperator(int binding) {
    for (const Operator& candidate : kOperators) {
      if (candidate.binding > binding && Take(candidate.sign)) return &candidate;
    }
    return nullptr;
  }

  double Operand() {
    if (Take("(")) {
      const double value = Chain(0);
      if (!Take(")")) throw Malformed();
      return value;
    }
    for (const auto& [letter, value] : _values) {
      if (Take({&letter, 1})) return value;
    }
    double number = 0;
    // from_chars does not skip spaces, but the Take calls above have already dropped them. It
    // accepts a leading minus, so "-3" is an operand, while "-(3)" is malformed.
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    if (error != std::errc()) throw Malformed();
    _rest.remove_prefix(end - _rest.data());
    return number;
  }

  bool Take(std::string_view sign) {
    while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    if (!_rest.starts_with(sign)) return false;
    _rest.remove_prefix(sign.size());
    return true;
  }

  std::runtime_error Malformed() const {
    return std::runtime_error("cannot work out \"" + std::string(_formula) + "\"");
  }

  const std::string_view _formula;
  std::string_view _rest;
  const Values& _values;
};

}  // namespace

double Evaluate(std::string_view formula, const Values& values) { return Reader(formula, values).Whole(); }

std::string FormatNumber(double number) {
  std::array<char, 32> digits;
  const auto [end, error] = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, kDecimals);
  if (error != std::errc()) throw std::runtime_error("a number is too large to show");
  std::string text(digits.begin(), end);
  // The fixed format always writes a point, so zeros of the whole part stay: 2.500 becomes 2.5,
  // and 10.000 becomes "10." and then "10".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string FillIn(std::string text, const Values& values) {
  // The next search starts where the value was put in. With a = 2 and b = 3, "{a+b} of {b}"
  // becomes "5 of {b}" and then "5 of 3".
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
    // The first closing brace ends the formula, so braces cannot nest.
    const size_t close = text.find('}', open);
    if (close == std::string::npos) throw std::runtime_error("a brace stays open in \"" + text + "\"");
    text.replace(open, close - open + 1, FormatNumber(Evaluate(text.substr(open + 1, close - open - 1), values)));
  }
  return text;
}

}  // namespace brenzo::backend
