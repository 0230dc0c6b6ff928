/*
 * Answers math questions by way of the screen. The current question is read from
 * BrenzoQuestionsBase, and its answer is turned into taps or a drag on whichever input is showing.
 * AnswerQuestion builds on EnterAnswer, then confirms and watches for the current question to
 * change or its panel to go.
 */
#include "tests/support/journey/MathSteps.h"

#include <algorithm>

#include "app/questions/BrenzoQuestionsBase.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace {

void SlideTo(Driver& ui, double share) {
  const Node slider = ui.Find("Bar/Slider");
  // The grip is taken to be as wide as the bar is high. On a bar of 400 by 40 it is 0.05, so
  // shares 0 and 1 land at 0.05 and 0.95.
  const double grip = slider.Size().height() / 2 / slider.Size().width();
  ui.Drag("Bar/Slider", {{grip, 0.5}, {grip + share * (1 - 2 * grip), 0.5}});
}

// A wrong answer lacks the last of the right cells, or else has one too many.
void TapCells(Driver& ui, std::vector<int> cells, int lastCell, bool right) {
  if (!right && cells.size() > 1) {
    cells.pop_back();
  } else if (!right) {
    // The extra cell must differ from the right one: with last cell 8, {3} becomes {3, 8} and {8}
    // becomes {8, 7}.
    cells.push_back(cells.front() == lastCell ? lastCell - 1 : lastCell);
  }
  for (const int cell : cells) ui.Tap(QString("VisualHintPanel/Cell%1").arg(cell));
}

}  // namespace

void ReachQuestion(Driver& ui) {
  ui.WaitFor("QuestionPanel");
  ui.WaitUntilGone("WorkingScreen");
}

QString ConfirmButton(const Driver& ui) {
  return ui.IsShowing("GridAnswer") ? "QuestionPanel/DoneButton" : "QuestionPanel/ConfirmButton";
}

void EnterAnswer(Driver& ui, bool right) {
  ReachQuestion(ui);
  const Question question = *BrenzoQuestionsBase::Instance()->CurrentQuestion;
  const int options = static_cast<int>(question.options.size());

  if (ui.IsShowing("colorgrid")) {
    // Cells are numbered from 0 along the first coordinate: with "4x4", the item "1,2" is cell 1 +
    // 4 * 2 = 9. Coordinates must be single digits.
    const int side = question.varVals.Value("gridsize").section('x', 0, 0).toInt();
    std::vector<int> cells;
    for (const QString& item : question.varVals.Value("solution").split(';'))
      cells.push_back(item[0].digitValue() + side * item[2].digitValue());
    return TapCells(ui, cells, side * side - 1, right);
  }
  if (ui.IsShowing("gridbuttons")) return TapCells(ui, question.answer, options - 1, right);

  const QString answer = question.options[question.answer.front()];
  if (ui.IsShowing("Textbox")) {
    const QString wrong = answer == "1" ? "2" : "1";
    for (const QChar key : right ? answer : wrong) ui.Tap(key == '.' ? "DecimalButton" : "Number" + QString(key));
  } else if (ui.IsShowing("Bar")) {
    const double first = question.options.first().toDouble();
    const double share = (answer.toDouble() - first) / (question.options.last().toDouble() - first);
    // A wrong answer goes to the end farther from the right one: 3 on a bar from 0 to 10 has share
    // 0.3, so the grip goes to 1.
    SlideTo(ui, right ? share : share < 0.5);
  } else {
    // Button numbers start at 1. With four options and answer index 3, right taps AnswerButton4_4
    // and wrong wraps round to AnswerButton4_1.
    ui.Tap(QString("AnswerButton%1_%2").arg(options).arg((question.answer.front() + !right) % options + 1));
  }
}

void AnswerQuestion(Driver& ui, bool right) {
  EnterAnswer(ui, right);
  // Taken before the confirming tap, since afterwards the next question may already be the current
  // one.
  const auto question = BrenzoQuestionsBase::Instance()->CurrentQuestion;
  const auto isGone = [&] {
    return !ui.IsShowing("QuestionPanel") || BrenzoQuestionsBase::Instance()->CurrentQuestion != question;
  };
  ui.Tap(ConfirmButton(ui));
  // At the wrong-answer limit the question goes by itself.
  if (!right && ui.Until([&] { return isGone() || !ui.Obstacle("QuestionPanel/NextButton"); })) {
    // Next can be showing before it can be pressed, and the question may still leave during this
    // wait, hence the second check.
    ui.Until([&] { return isGone() || ui.Find("QuestionPanel/NextButton").IsInteractable(); });
    if (!isGone()) ui.Tap("QuestionPanel/NextButton");
  }
  if (!ui.Until(isGone)) throw DriverError("the question stays on screen");
}

}  // namespace brenzo
