#pragma once

#include "games/bubbles/rules/Board.h"

namespace brenzo::bubbles {

// Lengths are in bubble widths from the board's upper left corner, and angles in degrees to the right of straight up.
constexpr QPointF kLauncher{Board::kColumns / 2.0, 11.4};
constexpr double kWidestAngle = 78;

// The way of one shot.
struct Flight {
  static constexpr double kStep = 0.05;

  // One step apart.
  std::vector<QPointF> points;
  // Nothing when the bubbles hang so low that there is no room; the shot then bursts.
  std::optional<Cell> landing;
};

// Nothing for a point under the launcher.
std::optional<double> AngleTowards(QPointF target);

// Follows a shot off the walls to the first bubble in its way, or to the ceiling.
Flight Trace(const Board& board, double angle);

}  // namespace brenzo::bubbles
