#pragma once

#include <QtMath>

#include "games/bubbles/rules/Flight.h"
#include "tests/support/driver/Driver.h"

namespace brenzo::bubbles {

// The point of the playfield's "AimArea" in that direction from the launcher, as a fraction of its box.
inline QPointF AimPoint(const Driver& ui, double angle) {
  constexpr double kReach = 4;
  const double radians = qDegreesToRadians(angle);
  const QPointF point = kLauncher + kReach * QPointF(std::sin(radians), -std::cos(radians));
  const QSizeF area = ui.Find("AimArea").Size();
  return {point.x() / Board::kColumns, point.y() / Board::kColumns * area.width() / area.height()};
}

// Drags to aim, and lets go.
inline void ShootAt(Driver& ui, double angle) { ui.Drag("AimArea", {{0.5, 0.5}, AimPoint(ui, angle)}); }

}  // namespace brenzo::bubbles
