/*
 * Turns a program into single steps and judges them. `Walk` is the shared base: `IsFull` counts
 * its turns, and `RunProgram` takes its steps until one strays or the goal is won. `Walk` itself
 * goes on after straying so that a preview can show the wrong part as well.
 */
#include "app/coding/rules/Walk.h"

#include <algorithm>

namespace brenzo {
namespace {

constexpr int kFirstLevelWithoutColours = 7;
constexpr int kLevelsWithoutArrows[] = {7, 8, 13, 16, 19, 20};
// A path with n turns takes n + 1 repeat lines, and one is spare.
constexpr int kRepeatLinesBeyondTurns = 2;

}  // namespace

std::vector<WalkStep> Walk(const Puzzle& puzzle, const ProgramLines& lines) {
  std::vector<WalkStep> steps;
  QPoint cell = puzzle.path.front();
  int heading = puzzle.StartHeading();
  bool strayed = false;
  for (int index = 0; index < std::ssize(lines); ++index) {
    const auto [command, count] = lines[index];
    for (int repetition = 0; repetition < count; ++repetition) {
      // Tested before the step, so the move that leaves the grid is still recorded: from column 5,
      // right ends in column 6, and the next step is not made.
      if (!Puzzle::IsOnLargestGrid(cell)) return steps;
      const int next = HeadingAfter(command, heading);
      const QPoint to = IsTurn(command) ? cell : cell + StepTowards(next);
      // Once set, it stays set, even if a later step comes back onto the path.
      strayed = strayed || !puzzle.IndexOf(to);
      steps.push_back({command, index, cell, to, IsTurn(command) ? heading : next, strayed});
      cell = to;
      heading = next;
    }
  }
  return steps;
}

bool IsFull(const Puzzle& puzzle, const ProgramLines& lines) {
  const auto length = std::ssize(lines);
  // With 2 turns the program is full at 4 lines, since 4 - 2 >= 2. Repeat counts do not matter
  // here.
  if (puzzle.set == CommandSet::Repeat) return length - kRepeatLinesBeyondTurns >= puzzle.turns;
  const auto cells = std::ssize(puzzle.path);
  // Caps the total, as turns are not counted below: 5 cells and 2 turns allow 7 lines, and the
  // eighth makes it full.
  if (puzzle.set == CommandSet::Turns && length > puzzle.turns + cells) return true;
  // Only moves count towards the limit, so 5 cells are full at the sixth move.
  return length - std::ranges::count_if(Walk(puzzle, lines), IsTurn, &WalkStep::command) > cells;
}

ArrowLook LookOfArrow(const WalkStep& step, bool isLast, int level) {
  if (std::ranges::count(kLevelsWithoutArrows, level) > 0) return ArrowLook::Hidden;
  if (level >= kFirstLevelWithoutColours) return ArrowLook::Dark;
  if (step.strayed) return ArrowLook::Red;
  return isLast ? ArrowLook::Green : ArrowLook::Dark;
}

RunResult RunProgram(const Puzzle& puzzle, const ProgramLines& lines) {
  RunResult run;
  for (const WalkStep& step : Walk(puzzle, lines)) {
    // Only a repeat program wins in passing, and it still finishes that line as far as the path goes.
    if (run.outcome == Outcome::Win && (step.strayed || step.line != run.steps.back().line)) break;
    if (step.strayed) {
      run.outcome = Outcome::Wall;
      run.wallHeading = step.heading;
      break;
    }
    run.steps.push_back(step);
    // `IndexOf` surely finds a place here, because a step that has not strayed ends on the path.
    run.pathIndex = *puzzle.IndexOf(step.to);
    // Without repeats the goal counts only at the end of the last line, so a program that passes
    // over it and goes on does not win there.
    const bool isChecked = puzzle.set == CommandSet::Repeat || step.line + 1 == std::ssize(lines);
    if (isChecked && step.to == puzzle.goal) run.outcome = Outcome::Win;
  }
  return run;
}

}  // namespace brenzo
