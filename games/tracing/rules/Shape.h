#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QStringList>

namespace brenzo::tracing {

// The middle line of one pen stroke, in writing order. Its points are one unit apart, so an index is also a length.
using Stroke = std::vector<QPointF>;

// A letter or a number as it is written. Its origin is its upper left corner, and y grows downwards.
struct Shape {
  static constexpr double kHeight = 100;

  // A capital letter, or a number made of its digits. Nothing for any other text.
  static std::optional<Shape> Of(const QString& character);
  static QStringList Letters();
  static QStringList Numbers();

  std::vector<Stroke> strokes;
  double width = 0;
};

// The way that the pen moves at a point, as a vector of length 1.
QPointF DirectionAt(const Stroke& stroke, int index);

}  // namespace brenzo::tracing
