/*
 * Turns stroke commands from a JSON resource into the evenly spaced points that tracing works on.
 * Each stroke is parsed into a painter path, flattened into short lines and then sampled again at
 * steps of one unit. A number is put together from its digits, each shifted to the right of the
 * one before.
 */
#include "games/tracing/rules/Shape.h"

#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QPainterPath>
#include <QTextStream>

#include "engine/core/PerRun.h"
#include "engine/storage/Resources.h"

namespace brenzo::tracing {
namespace {

constexpr int kGreatestNumber = 20;
constexpr double kDigitGap = 32;
// Qt turns a curve into lines more finely when it is large.
constexpr double kMagnification = 20;

// Text that is missing or isn't valid JSON leaves an empty object, and then there are no letters
// to list.
struct StrokeData {
  QJsonObject paths = QJsonDocument::fromJson(Resources::ReadText("Tracing/strokes").value_or("").toUtf8()).object();
};

QPointF ReadPoint(QTextStream& text) {
  QPointF point;
  text >> point.rx() >> point.ry();
  return point;
}

void ReadArc(QTextStream& text, QPainterPath& path, bool beginsPath) {
  const QPointF centre = ReadPoint(text);
  const QPointF radii = ReadPoint(text);
  double start = 0;
  double sweep = 0;
  text >> start >> sweep;
  const QRectF ellipse(centre - radii, centre + radii);
  // On a path with no position yet, arcTo would first draw a line from the origin. Both angles are
  // negated because Qt counts them anticlockwise: a start of 0 and a sweep of 90 run from the
  // rightmost point down to the lowest.
  if (beginsPath) path.arcMoveTo(ellipse, -start);
  path.arcTo(ellipse, -start, -sweep);
}

// README.md describes the commands.
QPainterPath ReadPath(QString commands) {
  QTextStream text(&commands);
  QPainterPath path;
  for (bool first = true; !text.atEnd(); first = false) {
    QString command;
    text >> command;
    if (command == "M") path.moveTo(ReadPoint(text));
    if (command == "L") path.lineTo(ReadPoint(text));
    if (command == "A") ReadArc(text, path, first);
    if (command == "C") {
      // A braced list is evaluated from left to right. As arguments of cubicTo, the three reads
      // could happen in any order and mix up the points.
      const QPointF points[] = {ReadPoint(text), ReadPoint(text), ReadPoint(text)};
      path.cubicTo(points[0], points[1], points[2]);
    }
  }
  return path;
}

Stroke EvenlySpaced(const QPainterPath& path) {
  // Only the first subpath is used, and a path without one gives an empty stroke.
  const QPolygonF corners = path.toSubpathPolygons(QTransform::fromScale(kMagnification, kMagnification)).value(0);
  Stroke stroke;
  // The distance into the current leg at which the next point is due. What is left over carries on
  // past a corner: a leg of 2.5 gets points at 0, 1 and 2, and the next leg starts at 3 - 2.5 =
  // 0.5.
  double along = 0;
  for (qsizetype i = 1; i < corners.size(); ++i) {
    const QLineF leg(corners[i - 1] / kMagnification, corners[i] / kMagnification);
    for (; along < leg.length(); ++along) stroke.push_back(leg.pointAt(along / leg.length()));
    along -= leg.length();
  }
  return stroke;
}

}  // namespace

std::optional<Shape> Shape::Of(const QString& character) {
  if (!Letters().contains(character) && !Numbers().contains(character)) return std::nullopt;
  Shape shape;
  for (const QChar glyph : character) {
    // If the first digit is 50 wide, the second starts at 50 + 32 = 82.
    const double left = shape.strokes.empty() ? 0 : shape.width + kDigitGap;
    for (const QString& commands : PerRun<StrokeData>().paths.value(glyph).toVariant().toStringList()) {
      shape.strokes.push_back(EvenlySpaced(ReadPath(commands).translated(left, 0)));
      for (const QPointF& point : shape.strokes.back()) shape.width = std::max(shape.width, point.x());
    }
  }
  return shape;
}

QStringList Shape::Letters() {
  QStringList letters = PerRun<StrokeData>().paths.keys();
  letters.removeIf([](const QString& key) { return !key.front().isLetter(); });
  return letters;
}

QStringList Shape::Numbers() {
  QStringList numbers;
  for (int number = 0; number <= kGreatestNumber; ++number) numbers.append(QString::number(number));
  return numbers;
}

QPointF DirectionAt(const Stroke& stroke, int index) {
  // The last point has no step after it and takes the one before: of 10 points, index 9 uses 8 to
  // 9. The stroke needs at least two points.
  const int from = std::clamp(index, 0, static_cast<int>(stroke.size()) - 2);
  const QLineF step(stroke[from], stroke[from + 1]);
  // Points are a unit apart along the path, but across a corner the straight step is shorter,
  // hence the division.
  return (step.p2() - step.p1()) / step.length();
}

}  // namespace brenzo::tracing
