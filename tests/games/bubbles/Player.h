#pragma once

#include "games/bubbles/rules/Round.h"

namespace brenzo::bubbles {

// The shot of a fair player, who looks no further than the bubble in the launcher: the one that clears the most, or
// else one that lands beside its own colour.
inline double BestAngle(const Round& round) {
  constexpr double kAngleStep = 6;
  std::pair<int, double> best{-1, 0};
  for (double angle = -kWidestAngle; angle <= kWidestAngle; angle += kAngleStep) {
    Board board = round.GetBoard();
    const auto landing = Trace(board, angle).landing;
    if (!landing) continue;
    int score = 0;
    for (const Cell neighbour : landing->Neighbours()) score += board.At(neighbour) == round.Loaded();
    const Impact impact = board.Attach(*landing, round.Loaded());
    score += static_cast<int>(impact.popped.size() + impact.dropped.size());
    if (score > best.first) best = {score, angle};
  }
  return best.second;
}

}  // namespace brenzo::bubbles
