#pragma once

#include <vector>

#include <QPoint>
#include <QString>

namespace brenzo {

enum class Command { Right, Up, Left, Down, Forward, TurnLeft, TurnRight };

// The commands that a puzzle offers: four directions, forward with two turns, or directions with a repeat count.
enum class CommandSet { Directions, Turns, Repeat };

enum class CommandStyle { Picture, Hybrid, Text };

// Headings are degrees, counter-clockwise from 0 (right) to 270 (down).
inline constexpr int kQuarterTurn = 90;

// In the order of their buttons.
std::vector<Command> CommandsOf(CommandSet set);
// Such as "right" or "turnleft".
QString NameOf(Command command);
QString LabelKeyOf(Command command);

bool IsTurn(Command command);
// The direction of a move, or the heading that a turn leaves.
int HeadingAfter(Command command, int heading);
// One cell in that direction. Rows grow downwards.
QPoint StepTowards(int heading);

}  // namespace brenzo
