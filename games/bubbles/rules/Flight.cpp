/*
 * Follows a shot as a point that moves in small fixed steps until it meets a bubble or the
 * ceiling, then picks the cell where it comes to rest. The board is only read; applying the
 * landing is left to the caller.
 */
#include "games/bubbles/rules/Flight.h"

#include <algorithm>

#include <QLineF>
#include <QtMath>

namespace brenzo::bubbles {
namespace {

constexpr double kRadius = 0.5;
// Less than a bubble's width, so that a shot slips through a gap that looks wide enough.
constexpr double kHitDistance = 0.8;
constexpr double kLongestSnap = 0.9;

double Distance(QPointF point, Cell cell) { return QLineF(point, cell.Centre()).length(); }

std::optional<Cell> NearestPlace(const Board& board, QPointF point) {
  std::optional<Cell> nearest;
  for (int row = 0; row < Board::kRows; ++row) {
    for (int column = 0; column < Board::kColumns; ++column) {
      const Cell cell{column, row};
      // Strictly less, so of two equally near places the upper, then the left one wins. Once a
      // place is found, its distance becomes the limit to beat.
      if (Distance(point, cell) < (nearest ? Distance(point, *nearest) : kLongestSnap) && board.CanHold(cell)) {
        nearest = cell;
      }
    }
  }
  return nearest;
}

}  // namespace

std::optional<double> AngleTowards(QPointF target) {
  const QPointF way = target - kLauncher;
  // y grows downwards, so a target above the launcher gives a negative y.
  if (way.y() >= 0) return std::nullopt;
  // With x first and y negated, straight up is 0 and right is positive; flatter aims end at 78
  // degrees.
  return std::clamp(qRadiansToDegrees(std::atan2(way.x(), -way.y())), -kWidestAngle, kWidestAngle);
}

Flight Trace(const Board& board, double angle) {
  const double radians = qDegreesToRadians(std::clamp(angle, -kWidestAngle, kWidestAngle));
  const std::vector<Cell> bubbles = board.Bubbles();
  QPointF step = QPointF(std::sin(radians), -std::cos(radians)) * Flight::kStep;
  QPointF point = kLauncher;
  const auto isHit = [&point](Cell bubble) { return Distance(point, bubble) < kHitDistance; };

  Flight flight;
  do {
    const double nextX = point.x() + step.x();
    // Turning before the move keeps the centre between 0.5 and 8.5, half a bubble from either
    // wall.
    if (nextX < kRadius || nextX > Board::kColumns - kRadius) step.rx() = -step.x();
    point += step;
    flight.points.push_back(point);
  } while (point.y() > kRadius && std::ranges::none_of(bubbles, isHit));
  flight.landing = NearestPlace(board, point);
  return flight;
}

}  // namespace brenzo::bubbles
