#pragma once

#include "app/coding/rules/Program.h"
#include "app/coding/rules/Puzzle.h"

// What a program does on a puzzle: the trail that previews it, the limit of its length, and the outcome of its run.
namespace brenzo {

// One move or turn.
struct WalkStep {
  Command command;
  int line = 0;
  QPoint from;
  QPoint to;
  // The direction of a move; for a turn, the heading before it.
  int heading = 0;
  // This step or an earlier one has left the path.
  bool strayed = false;
};

// Follows the program, on the path or off it, up to the step that leaves the largest grid.
std::vector<WalkStep> Walk(const Puzzle& puzzle, const ProgramLines& lines);

// Whether a further line is refused.
bool IsFull(const Puzzle& puzzle, const ProgramLines& lines);

enum class ArrowLook { Hidden, Dark, Red, Green };

// How a step of the preview is drawn. The higher the child's level, the less it gives away.
ArrowLook LookOfArrow(const WalkStep& step, bool isLast, int level);

enum class Outcome { Win, Wall, Short };

struct RunResult {
  Outcome outcome = Outcome::Short;
  // Those that the character really takes.
  std::vector<WalkStep> steps;
  // The place in the path where it ends up.
  int pathIndex = 0;
  // The direction of the step that a wall stopped.
  int wallHeading = 0;
};

// Runs the whole program at once; the board then replays the steps at a child's pace.
RunResult RunProgram(const Puzzle& puzzle, const ProgramLines& lines);

}  // namespace brenzo
