#pragma once

#include "app/coding/rules/Program.h"
#include "app/coding/rules/Puzzle.h"
#include "tests/support/driver/Driver.h"

namespace brenzo {

// Lets time pass until a coding puzzle or tutorial can be played.
void ReachPuzzle(Driver& ui);
// The puzzle on screen, and the program that solves it.
Puzzle CurrentPuzzle();
ProgramLines ShortestProgram();
void EnterProgram(Driver& ui, const ProgramLines& lines);
// Taps where the fingertip is until the tutorial is over. Fails when the hand leaves the window or a second close
// button shows beside the tutorial's own.
void FollowHand(Driver& ui);
// Earns one right answer: plays any tutorial that comes first, solves the puzzle and waits until it has gone.
// The last puzzle of a series is followed by "ProgEndPanel/YesButton".
void SolvePuzzle(Driver& ui);

}  // namespace brenzo
