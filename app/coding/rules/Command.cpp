/*
 * Maps commands to names, label keys, headings and cell offsets by their numeric place in the
 * enumeration. The name table and the arithmetic in `HeadingAfter` both rest on that order, so a
 * change to the enumeration must be made here too.
 */
#include "app/coding/rules/Command.h"

namespace brenzo {
namespace {

using enum Command;

constexpr int kFullTurn = 4 * kQuarterTurn;
// In the order of the enumeration.
constexpr const char* kNames[] = {"right", "up", "left", "down", "forward", "turnleft", "turnright"};

}  // namespace

std::vector<Command> CommandsOf(CommandSet set) {
  if (set == CommandSet::Turns) return {Forward, TurnLeft, TurnRight};
  return {Right, Up, Left, Down};
}

QString NameOf(Command command) { return kNames[static_cast<int>(command)]; }

QString LabelKeyOf(Command command) {
  return QString("Learning_Coding_KEY_") + (IsTurn(command) ? "" : "MOVE") + NameOf(command).toUpper();
}

bool IsTurn(Command command) { return command == TurnLeft || command == TurnRight; }

int HeadingAfter(Command command, int heading) {
  if (command == Forward) return heading;
  if (command == TurnLeft) return (heading + kQuarterTurn) % kFullTurn;
  // The full turn is added first because `%` keeps a negative sign in C++: from 0, (0 + 360 - 90)
  // % 360 gives 270.
  if (command == TurnRight) return (heading + kFullTurn - kQuarterTurn) % kFullTurn;
  // Only the four directions get here, so Left, with value 2, gives 180 whatever the old heading
  // was.
  return static_cast<int>(command) * kQuarterTurn;
}

QPoint StepTowards(int heading) {
  // Indexed by quarter turns, so the heading must be 0, 90, 180 or 270; 90 gives (0, -1), one row
  // up.
  constexpr QPoint kSteps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
  return kSteps[heading / kQuarterTurn];
}

}  // namespace brenzo
