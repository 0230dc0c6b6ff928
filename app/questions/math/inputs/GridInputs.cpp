/*
 * Handles questions that are answered by selecting cells of a grid. GridInput keeps the selection,
 * and its two subclasses decide how a selected cell looks and how the verdict is shown. A press
 * toggles the cell and calls ShowSelection; Check switches the cells off, calls MarkCells and
 * compares the selection with the right cells. The option grid shows the full solution at that
 * moment, while the colour grid holds back the missed cells until Reveal.
 */
#include "app/questions/math/inputs/GridInputs.h"

#include <algorithm>
#include <cmath>

#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/sprite-text/BrenzoSpriteManager.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace {

constexpr QRgb kStandard = BrenzoVisualHintCreator::kStdColorgridField;
constexpr QRgb kHighlight = BrenzoVisualHintCreator::kHighlightColorgridField;
constexpr QRgb kWrong = 0xFFCC0000;
constexpr QRgb kCorrect = 0xFF4FB505;
constexpr double kFadeSeconds = 1;
constexpr double kSecondsBeforeNext = 0.2;

bool Holds(const std::vector<int>& cells, int cell) { return std::ranges::count(cells, cell) > 0; }

}  // namespace

GridInput::GridInput(const Node& panel, std::vector<GridCell> cells, std::vector<int> rightCells)
    : AnswerInput(panel, "DoneButton"), _cells(std::move(cells)), _rightCells(std::move(rightCells)) {
  for (int cell = 0; cell < CellCount(); ++cell) _cells[cell].OnClick(this, [this, cell] { GridButtonPressed(cell); });
}

bool GridInput::IsRight(int cell) const { return Holds(_rightCells, cell); }

void GridInput::GridButtonPressed(int cell) {
  Audio().Play("buttonclick");
  // erase returns how many entries it removed, so 0 means that the cell was not selected yet.
  // Presses on 3, 5 and 3 leave only 5.
  const bool selects = std::erase(_selected, cell) == 0;
  if (selects) _selected.push_back(cell);
  ShowSelection(cell, selects);
  Confirm.SetInteractable(!_selected.empty());
}

bool GridInput::Check() {
  for (const GridCell& cell : _cells) cell.SetSwitchedOn(false);
  MarkCells();
  return MathRules::VerifyAnswer(_selected, _rightCells);
}

// The question must have an option for each cell; its answer indexes are used directly as cell
// indexes.
GridButtonsInput::GridButtonsInput(const Node& panel, std::vector<GridCell> cells, const Question& question)
    : GridInput(panel, std::move(cells), question.answer) {
  BrenzoSpriteManager::ResetForNextQuestion(false, question);
  QStringList labels;
  for (int cell = 0; cell < CellCount(); ++cell) {
    // A deque leaves its elements in place as it grows, and each of these owns the animation it
    // starts.
    _options.emplace_back(_cells[cell]);
    labels.append(BrenzoSpriteManager::FormatQuestionText(question.options[cell], question.categoryIdVh, question));
    _cells[cell].Caption().SetText(labels.back());
  }
  // Labels with pictures give no size, and the captions then keep the one they have.
  if (const std::optional<double> fontSize = MathRules::GridFontSize(labels)) {
    for (const GridCell& cell : _cells) cell.Caption().SetFontSize(*fontSize);
  }
}

void GridButtonsInput::MarkCells() {
  for (int cell = 0; cell < CellCount(); ++cell) {
    // Right cells are marked whether they were selected or not, wrong ones only if they were.
    if (IsRight(cell)) {
      _options[cell].ShowCorrectAns();
    } else if (_options[cell].IsSelected()) {
      _options[cell].ShowWrongAns();
    }
  }
}

// MarkCells has already shown the solution, so this only gives time to look at it before Next is
// released.
Routine GridButtonsInput::Reveal() {
  ShowNext();
  co_await Seconds(kRevealSeconds);
}

ColorGridInput::ColorGridInput(const Node& panel, std::vector<GridCell> cells, const MirrorPuzzle& puzzle)
    : GridInput(panel, std::move(cells), puzzle.solution) {
  // Leaves only the side to be coloured open to presses.
  for (int cell = 0; cell < CellCount(); ++cell) _cells[cell].SetSwitchedOn(puzzle.Reacts(cell));
}

void ColorGridInput::ShowSelection(int cell, bool selected) {
  _cells[cell].Background().SetTint(selected ? kHighlight : kStandard);
}

// Missed cells are left alone here; they first appear in Reveal.
void ColorGridInput::MarkCells() {
  for (const int cell : _selected) {
    _cells[cell].Background().SetTint(IsRight(cell) ? kCorrect : kWrong);
    Node::Load("app/questions/math/inputs/VerdictMark.qml", _cells[cell],
               {{"verdict", Verdict(IsRight(cell))}, {"inset", true}});
  }
}

Routine ColorGridInput::Reveal() {
  co_await Seconds(kRevealSeconds);
  // A cell that was found fades from the correct colour, a missed one from the plain colour; both
  // end highlighted, so the grid shows the whole solution.
  for (const int cell : _rightCells) FadeColorFeedback(cell, Holds(_selected, cell) ? kCorrect : kStandard, kHighlight);
  for (const int cell : _selected) {
    // Each selected cell got its mark in MarkCells, which therefore has to run first.
    _cells[cell].Find("VerdictMark").Destroy();
    if (!IsRight(cell)) FadeColorFeedback(cell, kWrong, kStandard);
  }
  ShowNext();
  // The fades are not awaited: Next is released after 0.2 seconds while they run on for the rest
  // of their second.
  co_await Seconds(kSecondsBeforeNext);
}

void ColorGridInput::FadeColorFeedback(int cell, const QColor& from, const QColor& to) {
  // Everything is captured by value, because the tween runs on after this call returns. Each
  // channel is blended separately: from 204 to 100 it stands at 152 halfway.
  Start(Tween(kFadeSeconds, Ease::Linear, [image = _cells[cell].Background(), from, to](double progress) {
    const auto blend = [progress](int a, int b) { return qRound(std::lerp(a, b, progress)); };
    image.SetTint({blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())});
  }));
}

}  // namespace brenzo
