/*
 * Draws on the tracer as fingers would, point by point, and checks what counts as traced. Neat,
 * fast, wobbly and lifting hands must complete each character, while taps, backward strokes and
 * scribbles must not. The last test lays the shapes out on their boards and keeps a picture of
 * them.
 */
#include <cmath>

#include "engine/scene/Layers.h"
#include "games/tracing/rules/Tracer.h"
#include "games/tracing/screens/Board.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo::tracing {
namespace {

class TracerTest : public SceneTest {
 protected:
  // A failed ASSERT leaves only this helper: the shapes are then skipped, but the calling test
  // goes on.
  static void ForEveryShape(const std::function<void(const Shape&)>& check) {
    const QStringList characters = Shape::Letters() + Shape::Numbers();
    ASSERT_EQ(characters.size(), 47);
    for (const QString& character : characters) {
      SCOPED_TRACE(character.toStdString());
      check(Shape::Of(character).value());
    }
  }

  // Needs at least one point. The first is both pressed and moved to.
  static void Draw(Tracer& tracer, const std::vector<QPointF>& points) {
    tracer.Press(points.front());
    for (const QPointF& point : points) tracer.Move(point);
    tracer.Lift();
  }
};

struct Hand {
  const char* name;
  // The distance between two reported points.
  int pace;
  // How far the hand sways to either side of the stroke.
  double wobble;
  // After this many points.
  int liftsEvery;
};

TEST_F(TracerTest, EveryHandTracesEveryShape) {
  constexpr int kNever = 1000;
  for (const Hand hand : {Hand{"slow", 1, 0, kNever}, Hand{"fast", 18, 0, kNever}, Hand{"wobbly", 3, 7, kNever},
                          Hand{"wobbly and lifting", 2, 5, 11}}) {
    SCOPED_TRACE(hand.name);
    ForEveryShape([&](const Shape& shape) {
      Tracer tracer(shape);
      for (const Stroke& stroke : shape.strokes) {
        EXPECT_FALSE(tracer.IsComplete());
        std::vector<QPointF> points;
        for (int i = 0; i < std::ssize(stroke); i += hand.pace) {
          const QPointF ahead = DirectionAt(stroke, i);
          // Swapping the coordinates and negating one turns the direction by a quarter, so (1, 0)
          // becomes (0, 1). The sway repeats about every 31 points of the stroke.
          points.push_back(stroke[i] + QPointF(-ahead.y(), ahead.x()) * hand.wobble * std::sin(i / 5.0));
          if (std::ssize(points) < hand.liftsEvery) continue;
          Draw(tracer, points);
          // The next piece starts where the last one ended, so lifting leaves no gap. With a lift
          // after 11 points, each later piece adds 10 new ones.
          points = {points.back()};
        }
        // The pace may step over the end: 18 on a stroke of 40 points gives 0, 18 and 36.
        points.push_back(stroke.back());
        Draw(tracer, points);
      }
      EXPECT_TRUE(tracer.IsComplete()) << "stroke " << tracer.StrokeIndex() << " at " << tracer.Progress();
    });
  }
}

TEST_F(TracerTest, TapsOnTheEndsAndBackwardStrokesTraceNothing) {
  ForEveryShape([](const Shape& shape) {
    Tracer tapped(shape);
    Tracer reversed(shape);
    const Stroke& stroke = shape.strokes.front();
    for (int attempt = 0; attempt < 3; ++attempt) {
      Draw(tapped, {stroke.front()});
      Draw(tapped, {stroke.back()});
      Draw(reversed, {stroke.rbegin(), stroke.rend()});
    }
    EXPECT_EQ(tapped.StrokeIndex() + tapped.Progress(), 0);
    // Only the stroke's completion is ruled out here, not some progress along it.
    EXPECT_EQ(reversed.StrokeIndex(), 0);
  });
}

TEST_F(TracerTest, AScribbleCompletesNoShape) {
  ForEveryShape([](const Shape& shape) {
    constexpr double kOvershoot = 30;
    std::vector<QPointF> zigzag;
    for (int y = 0; y <= Shape::kHeight; y += 4) {
      // The points alternate between 30 beyond the right side and 30 beyond the left, so each line
      // crosses the whole width.
      zigzag.emplace_back(zigzag.size() % 2 ? -kOvershoot : shape.width + kOvershoot, y);
    }
    Tracer tracer(shape);
    for (int attempt = 0; attempt < 3; ++attempt) Draw(tracer, zigzag);
    EXPECT_FALSE(tracer.IsComplete());
  });
}

TEST_F(TracerTest, AFingerThatLeavesThePathKeepsItsWorkAndMayComeBack) {
  Tracer tracer(*Shape::Of("1"));
  Draw(tracer, {{0, 0}, {0, 50}, {40, 50}, {40, 100}, {0, 100}});
  // Touching the end at (0, 100) after the detour adds nothing, as the lower half was not
  // followed.
  EXPECT_EQ(tracer.Progress(), 50);
  Draw(tracer, {{40, 50}, {0, 50}, {0, 100}});
  EXPECT_TRUE(tracer.IsComplete());
}

TEST_F(TracerTest, EveryShapeFitsItsBoard) {
  constexpr int kColumns = 6;
  constexpr double kScale = 0.17;
  const Node sheet = LayerNode(Layer::HostGame);
  int place = 0;
  ForEveryShape([&](const Shape& shape) {
    const auto* board = Create<Board>(sheet, shape);
    const QSizeF size = board->Root().Size();
    // boundedTo takes the smaller width and height, so equality means that the shape exceeds the
    // board in neither.
    EXPECT_EQ(board->ShapeSize().boundedTo(size), board->ShapeSize());
    board->Root().SetScale(kScale);
    board->Root().SetAnchor({0, 1});
    // Only for the picture: place 7 is column 1 of row 1, at (1.5, -1.5) scaled board widths.
    board->Root().SetPosition(QPointF(place % kColumns + 0.5, -(place / kColumns) - 0.5) * size.width() * kScale);
    ++place;
  });
  KeepShot(ui, "tracing-shapes");
}

}  // namespace
}  // namespace brenzo::tracing
