#pragma once

#include <optional>
#include <variant>

#include "app/coding/rules/Command.h"

namespace brenzo {

struct Question;

// A path from the start cell to a goal, and the means of walking it. A cell is (column, row), counted from the top.
struct Puzzle {
  static constexpr int kLargestSide = 6;
  static bool IsOnLargestGrid(QPoint cell);

  // The cell's place in the path.
  std::optional<int> IndexOf(QPoint cell) const;
  // Towards the second cell of the path.
  int StartHeading() const;

  CommandSet set = CommandSet::Directions;
  CommandStyle style = CommandStyle::Picture;
  std::vector<QPoint> path;
  QPoint goal = {};
  std::vector<QPoint> obstacles = {};
  // Widens the length limit of the turning and the repeat set.
  int turns = 0;
};

// The puzzle of a question whose template has drawn `path`, or the reason why it cannot be played.
std::variant<Puzzle, QString> ReadPuzzle(const Question& question, const std::vector<QPoint>& path);

}  // namespace brenzo
