#pragma once

#include <optional>
#include <vector>

#include <QPoint>
#include <QStringList>

namespace brenzo {

struct Question;

enum class AnswerType { MultiChoice, Slider, InputField };

// What the math panel reads out of a question, and how it checks an answer.
namespace MathRules {

bool IsGrid(const Question& question);
// The right option as a number; nothing when it is none, or not there.
std::optional<float> RightNumber(const Question& question);
// An answer that is no number always gets choice buttons.
AnswerType AnswerTypeOf(const Question& question);
// The first and the last option; nothing unless they are whole, rising and close enough for a finger.
std::optional<std::pair<int, int>> SliderRange(const Question& question);
// Why a question that is no grid cannot be answered; nothing when it can.
std::optional<QString> FaultOf(const Question& question);
// Whether there is an answer and all of it lies below that count.
bool AnswerLiesBelow(const Question& question, int count);

int CharacterLimit(int grade);
// The picture that a choice shows for an operator's number.
QString OperatorPicture(const QString& option);
// One font size for all the choice buttons. A sprite counts as one character.
int AnswerTextSize(const QStringList& texts);
// One font size for all the buttons of a grid; nothing when they show pictures.
std::optional<double> GridFontSize(const QStringList& labels);

bool VerifyAnswer(const std::vector<int>& answer, const std::vector<int>& correct);

}  // namespace MathRules

// A picture to be mirrored on a grid: the child colours the cells on the far side of the line.
struct MirrorPuzzle {
  // Nothing when the question's variables describe no puzzle that can be solved on that many cells.
  static std::optional<MirrorPuzzle> Read(const Question& question, int cellCount);

  bool Reacts(int cell) const { return vertical ? cell % columns >= columns / 2 : cell >= cellCount / 2; }

  int columns = 0;
  int cellCount = 0;
  bool vertical = false;
  // Cell indexes, in reading order.
  std::vector<int> solution;
};

}  // namespace brenzo
