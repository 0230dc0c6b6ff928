/*
 * Turns a question record into what the answer controls need: the kind of input, the slider's
 * range, font sizes and the right cells. The functions keep no state and report unusable data as
 * an empty optional, or as a text in FaultOf. RightNumber underlies the choice of input, and
 * FaultOf checks the result of that choice, so a question without a fault meets what the slider
 * and choice inputs expect of it. MirrorPuzzle::Read does the same checking for mirror grids.
 */
#include "app/questions/math/MathRules.h"

#include <algorithm>

#include <QRegularExpression>

#include "engine/core/NumberText.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace MathRules {
namespace {

// Beyond this a step of the slider is narrower than a pixel.
constexpr int kLongestSlider = 400;

// Splitting yields at least one piece even for an empty text, so max has something to compare.
qsizetype LongestWord(const QString& text) { return std::ranges::max(text.split(' '), {}, &QString::size).size(); }

// All three conditions are needed: "one hundred" has 11 characters and a word of 7, so it is long,
// while a single word never is, as it cannot wrap.
bool IsLong(const QString& text) {
  constexpr int kShortWord = 6;
  constexpr int kShortText = 10;
  return text.contains(' ') && LongestWord(text) > kShortWord && text.size() > kShortText;
}

// Only the first sign found, in the order of the string, is counted: "1+2+3" gives 3. Without a
// sign the words count, so "2 4 6" gives 3 and "7" gives 1.
qsizetype TermCount(const QString& label) {
  for (const QChar sign : QString("+-x:")) {
    if (label.contains(sign)) return label.count(sign) + 1;
  }
  return label.count(' ') + 1;
}

}  // namespace

bool IsGrid(const Question& question) { return question.tag == "grid"; }

std::optional<float> RightNumber(const Question& question) {
  return question.answer.empty() ? std::nullopt : ParseFloat(question.options.value(question.answer.front()));
}

AnswerType AnswerTypeOf(const Question& question) {
  // Comes first because the slider and the number pad both compare with a number.
  if (!RightNumber(question)) return AnswerType::MultiChoice;
  if (question.inputMethod == "textbox") return AnswerType::InputField;
  return question.inputMethod == "bar" ? AnswerType::Slider : AnswerType::MultiChoice;
}

std::optional<std::pair<int, int>> SliderRange(const Question& question) {
  const std::optional<int> min = ParseInt(question.options.value(0));
  const std::optional<int> max = ParseInt(question.options.value(question.options.size() - 1));
  // The difference is taken in 64 bits, since two ints far apart would overflow. 0 to 400 passes,
  // 0 to 401 does not.
  if (!min || !max || *min >= *max || qint64{*max} - *min > kLongestSlider) return std::nullopt;
  return std::pair(*min, *max);
}

bool AnswerLiesBelow(const Question& question, int count) {
  // all_of holds for an empty list, hence the separate test.
  return !question.answer.empty() &&
         std::ranges::all_of(question.answer, [count](int index) { return index >= 0 && index < count; });
}

std::optional<QString> FaultOf(const Question& question) {
  const int options = static_cast<int>(question.options.size());
  // Must precede the type check, which reads the option that the answer points to.
  if (!AnswerLiesBelow(question, options)) return "its answer is not among its options";
  const AnswerType type = AnswerTypeOf(question);
  if (type == AnswerType::Slider && !SliderRange(question)) return "its options give the slider no range";
  // ChoiceInput has button sets for these two counts only.
  if (type == AnswerType::MultiChoice && options != 2 && options != 3) return "it needs two or three options";
  return std::nullopt;
}

// Grades 0, 1 and 2 give 2, 4 and 5 characters; any other grade, negative ones included, gives 6.
int CharacterLimit(int grade) {
  constexpr int kByGrade[] = {2, 4, 5};
  constexpr int kOtherwise = 6;
  return grade >= 0 && grade < std::ssize(kByGrade) ? kByGrade[grade] : kOtherwise;
}

QString OperatorPicture(const QString& option) {
  const QStringList names{"plus", "subtraction", "lessgreat", "fraction", "multiplication", "divide"};
  const float number = ParseFloat(option).value_or(0);
  // Text that is no number, or lies outside the list, falls back to the first picture. A fraction
  // is cut off, so 4.7 picks "multiplication".
  const bool known = number >= 0 && number < static_cast<float>(names.size());
  return "Brenzo/Images/math_" + names[known ? static_cast<int>(number) : 0];
}

// Measures the longest text, or the longest single word as soon as one text is long enough to
// wrap. "12" and "345" give 600 / (3 + 5) = 75. The padding also keeps the divisor above zero when
// all texts are empty.
int AnswerTextSize(const QStringList& texts) {
  constexpr int kBasis = 600;
  constexpr int kPadding = 5;
  QStringList shown = texts;
  shown.replaceInStrings(QRegularExpression("</?nobr>"), "").replaceInStrings(QRegularExpression("<sprite[^>]*>"), "#");
  const bool wraps = std::ranges::any_of(shown, IsLong);
  qsizetype measure = 0;
  for (const QString& text : shown) measure = std::max(measure, wraps ? LongestWord(text) : text.size());
  return kBasis / static_cast<int>(measure + kPadding);
}

// The first label stands for the whole grid, except that plain numbers are measured by the longest
// label without markup. Nine buttons get the smaller size of each pair: "3+4" gives 87.85 on nine
// and 140.2 otherwise.
std::optional<double> GridFontSize(const QStringList& labels) {
  const QString first = labels.value(0);
  if (first.contains('<') && !first.contains("<nobr>")) return std::nullopt;
  constexpr int kCrowded = 9;
  const auto size = [&labels](double crowded, double roomy) { return labels.size() == kCrowded ? crowded : roomy; };

  if (TermCount(first) == 3) return size(55.25, 67.45);
  if (TermCount(first) == 2) return size(87.85, 140.2);
  // Reached only by labels that do not count as two or three terms; "3+4=7" has already been sized
  // as two.
  if (first.contains('=')) return size(40.45, 64.55);
  qsizetype numberLength = 0;
  for (const QString& label : labels) {
    if (!label.contains('<')) numberLength = std::max(numberLength, label.size());
  }
  if (numberLength == 1 || numberLength == 2) return size(194.35, 310.1);
  if (numberLength == 3) return size(142.9, 228);
  return size(107.2, numberLength == 4 ? 171 : 153.6);
}

// The order of the cells does not matter: {2, 0} matches {0, 2}. It relies on `answer` holding no
// index twice, which GridButtonPressed ensures by toggling.
bool VerifyAnswer(const std::vector<int>& answer, const std::vector<int>& correct) {
  return answer.size() == correct.size() &&
         std::ranges::all_of(answer, [&correct](int index) { return std::ranges::count(correct, index) > 0; });
}

}  // namespace MathRules

std::optional<MirrorPuzzle> MirrorPuzzle::Read(const Question& question, int cellCount) {
  MirrorPuzzle puzzle;
  puzzle.columns = ParseInt(question.varVals.Value("gridsize").section('x', 0, 0)).value_or(0);
  puzzle.cellCount = cellCount;
  puzzle.vertical = question.varVals.Value("mirror") == "vertical";
  // Reacts takes a remainder by the column count, so zero must not get past here.
  if (puzzle.columns <= 0 || puzzle.columns > cellCount) return std::nullopt;

  for (const QString& item : question.varVals.Value("solution").split(';')) {
    // Each item is a column digit, one character that is not checked, and a row digit. An empty
    // solution fails here too, so a puzzle that is returned has at least one cell.
    if (item.size() < 3 || !item[0].isDigit() || !item[2].isDigit()) return std::nullopt;
    const int column = item[0].digitValue();
    // With 4 columns, "2,1" becomes 2 + 1 * 4 = 6.
    const int cell = column + item[2].digitValue() * puzzle.columns;
    // ColorGridInput switches off the cells that do not react, so a solution there could never be
    // selected.
    if (column >= puzzle.columns || cell >= cellCount || !puzzle.Reacts(cell)) return std::nullopt;
    // Repeats are dropped because VerifyAnswer compares the sizes of the two lists.
    if (std::ranges::count(puzzle.solution, cell) == 0) puzzle.solution.push_back(cell);
  }
  return puzzle;
}

}  // namespace brenzo
