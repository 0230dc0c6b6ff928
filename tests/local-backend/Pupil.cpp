/*
 * Answers a math question from its wording alone, without looking at the answer the backend
 * marked. WorkOut fills the variables into the texts and asks Fits about each option. Fits picks a
 * rule by key phrases, and whatever matches none is treated as arithmetic: IsTrue rewrites it into
 * plain signs, and Calculate evaluates both sides through Sum, Product and Factor. Wording that
 * cannot be read throws, so it does not pass for a wrong option.
 */
#include "tests/local-backend/Pupil.h"

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

namespace brenzo::backend {
namespace {

using Rules = std::vector<std::pair<std::regex, std::string>>;

std::string Rewrite(std::string text, const Rules& rules) {
  for (const auto& [pattern, replacement] : rules) text = std::regex_replace(text, pattern, replacement);
  return text;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // cannot loop forever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

double Sum(std::istream& input);

double Factor(std::istream& input) {
  double value = 0;
  if ((input >> std::ws).peek() == '(') {
    // The brackets are skipped by the two calls to ignore, and the sum between them is evaluated
    // first as one value.
    value = Sum(input.ignore());
    input.ignore();
  } else if (!(input >> value)) {
    throw std::runtime_error("a number is missing");
  }
  return value;
}

// Takes the next character when it is one of `signs`.
char TakeSign(std::istream& input, std::string_view signs) {
  // Reading a number at the very end already sets the end flag, and skipping blanks after that
  // would put the stream into a failed state.
  const int next = input.eof() ? EOF : (input >> std::ws).peek();
  return next != EOF && signs.find(next) != std::string_view::npos ? input.get() : 0;
}

double Product(std::istream& input) {
  // Factors are taken from left to right, so 50/100*20 gives 10. Sum calls this for its terms,
  // which makes * and / bind tighter than + and -.
  double value = Factor(input);
  while (const char sign = TakeSign(input, "*/")) value = sign == '*' ? value * Factor(input) : value / Factor(input);
  return value;
}

double Sum(std::istream& input) {
  double value = Product(input);
  while (const char sign = TakeSign(input, "+-")) value += sign == '+' ? Product(input) : -Product(input);
  return value;
}

double Calculate(const std::string& text) {
  std::istringstream input(text);
  const double value = Sum(input);
  // Text left over means that only the start was understood, so the value must not be used.
  if (std::string rest; input >> rest) throw std::runtime_error("cannot read \"" + text + "\"");
  return value;
}

// Whether a statement such as "3 + 4 = 7" is true, once its pictures and words are turned into numbers and signs.
bool IsTrue(const std::string& statement) {
  // The rules run in this order on the result of the previous one. "3moneyTEN4moneyONE" becomes
  // 3*10+4, and "Half of 8 is 4" becomes 0.5*8=4.
  static const Rules kIntoArithmetic = {
      {std::regex("PICTURE0|PACKAGE0|moneyONE"), ""},
      {std::regex("moneyTEN"), "*10+"},
      {std::regex("moneyHUNDRED"), "*100+"},
      {std::regex("×| of "), "*"},
      {std::regex("÷"), "/"},
      {std::regex("%"), "/100"},
      {std::regex("Double "), "2*"},
      {std::regex("Half"), "0.5"},
      {std::regex(" is "), "="},
      {std::regex("CROCless"), "<"},
      {std::regex("CROChigher"), ">"},
  };
  const std::string plain = Rewrite(statement, kIntoArithmetic);
  const size_t sign = plain.find_first_of("<=>");
  const double difference = Calculate(plain.substr(0, sign)) - Calculate(plain.substr(sign + 1));
  // The sign that really holds is worked out and compared with the written one: 3+4=8 has a
  // difference of -1, so < holds and the statement is false. The tolerance absorbs rounding in
  // fractions. Without a sign, at throws.
  return plain.at(sign) == (std::abs(difference) < 1e-9 ? '=' : difference < 0 ? '<' : '>');
}

std::vector<int> NumbersIn(const std::string& text) {
  static const std::regex kNumber("[0-9]+");
  std::vector<int> numbers;
  for (std::sregex_iterator match(text.begin(), text.end(), kNumber), end; match != end; ++match) {
    numbers.push_back(std::stoi(match->str()));
  }
  return numbers;
}

bool IsPrime(int number) {
  for (int divisor = 2; divisor < number; ++divisor) {
    if (number % divisor == 0) return false;
  }
  // The loop finds no divisor for 0 and 1 either, so they are ruled out here.
  return number > 1;
}

bool ShouldTap(const std::string& text, const std::string& label, const Json& question) {
  if (Has(text, "look like this")) {
    // The last character of the label and of the text is an index, so a label ending in 2 is
    // looked up as entry 2 of categoryIdVh.
    return question["varVals"].contains("sameCategories") &&
           question["categoryIdVh"].at(label.back() - '0') == question["categoryIdQuestion"].at(text.back() - '0');
  }
  // A label may be a sum itself: 3 + 4 counts as 7 in the tests below.
  const int number = static_cast<int>(Calculate(label));
  if (Has(text, "even")) return number % 2 == 0;
  if (Has(text, "odd")) return number % 2 == 1;
  if (Has(text, "prime")) return IsPrime(number);
  if (Has(text, "multiples of")) return number % NumbersIn(text).at(0) == 0;
  if (Has(text, "factors of")) return NumbersIn(text).at(0) % number == 0;
  if (Has(text, "sums that make")) return number == NumbersIn(text).at(0);
  throw std::runtime_error("cannot read \"" + text + "\"");
}

bool ClockShows(const std::string& time, const Json& variables) {
  std::map<std::string, int> degrees;
  for (const std::string hand : {"rotationOne", "rotationTwo"}) {
    // Either rotation may belong to either hand, so the angles are stored under the name of the
    // hand's picture.
    degrees[variables.at(hand + "Image")] = std::stoi(variables.at(hand).get<std::string>());
  }
  const std::vector<int> parts = NumbersIn(time);
  // The hour hand moves on with the minutes: 3:30 gives 3.5 / 12 of a turn, which is 105 degrees,
  // and 12 counts as 0.
  const double turnsOfHourHand = (parts.at(0) % 12 + parts.at(1) / 60.0) / 12;
  // Minutes need two digits, so 3:5 is refused. The hour hand may be off by less than one degree,
  // because stoi drops fractions of the stored angle.
  return time.size() - time.find(':') == 3 &&
         std::abs(degrees.at("analogClockHandSmall") - 360 * turnsOfHourHand) < 1 &&
         degrees.at("analogClockHandBig") == 360 * parts.at(1) / 60;
}

bool Fits(const std::string& option, const std::string& text, const std::string& shown, const Json& question) {
  static const std::map<std::string, std::string> kCorners = {{"triangleMedium", "3"},  {"squareMedium", "4"},
                                                              {"rectangleMedium", "4"}, {"rhombusMedium", "4"},
                                                              {"pentagonMedium", "5"},  {"hexagonMedium", "6"}};
  // The special kinds come first and return, since their options or texts are not statements that
  // IsTrue could read.
  if (text.starts_with("Tap all")) return ShouldTap(text, option, question);
  if (shown == "analogClock") return ClockShows(option, question.at("varVals"));
  if (Has(text, "corners")) return option == kCorners.at(question.at("categoryIdVh").at(0));
  // The question mark is only a prompt here and would stop the calculation. FALSE fits when the
  // statement does not hold.
  if (option == "TRUE" || option == "FALSE") return IsTrue(Replace(shown, "?", "")) == (option == "TRUE");

  const std::vector<int> told = NumbersIn(text);
  const std::vector<int> seen = NumbersIn(shown);
  if (Has(text, "its area")) return std::stoi(option) == told.at(0) * told.at(1);
  if (Has(text, "its perimeter")) return std::stoi(option) == told.at(0) + told.at(1) + told.at(0) + told.at(1);
  if (Has(text, "left over")) return std::stoi(option) == seen.at(0) % seen.at(1);
  // The option must continue equal steps: after 5, 8, 11 only 14 fits.
  if (Has(text, "comes next"))
    return std::stoi(option) - seen.at(2) == seen[2] - seen[1] && seen[2] - seen[1] == seen[1] - seen[0];
  if (Has(text, "nearest")) {
    const int unit = Has(text, "hundred") ? 100 : 10;
    // Halves round up: 45 to the nearest ten is 4.5 tens, which gives 50.
    return std::stoi(option) == std::lround(static_cast<double>(seen.at(0)) / unit) * unit;
  }
  // The option takes the place of the question mark in the shown text, or in the instruction when
  // the shown text has none.
  return IsTrue(Replace(Has(shown, "?") ? shown : text, "?", option));
}

}  // namespace

std::vector<int> WorkOut(const std::string& text, const Json& question) {
  const auto withValues = [&](std::string written) {
    for (const char* letter : {"X", "Y", "Z", "W"}) {
      // This replaces the letter wherever it stands, even inside a word.
      if (question.at("varVals").contains(letter)) written = Replace(written, letter, question["varVals"][letter]);
    }
    return written;
  };
  std::vector<int> right;
  const Json& options = question.at("options");
  for (size_t index = 0; index < options.size(); ++index) {
    // Indexes are collected in rising order, and a question where nothing fits gives an empty
    // list. The course test compares the list with the marked answer as a whole, order included.
    if (Fits(options[index], withValues(text), withValues(question.at("qtext")), question)) right.push_back(index);
  }
  return right;
}

}  // namespace brenzo::backend
