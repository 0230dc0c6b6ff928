/*
 * Opens a letter or number and draws it on the board with drags made from the shape's own stroke
 * data. TraceOnce joins these steps into a visit that ends with the game's panels gone.
 */
#include "tests/support/journey/TracingSteps.h"

#include "games/tracing/screens/Board.h"

namespace brenzo {
namespace {

constexpr char kBoard[] = "GameScreen/Board";
constexpr size_t kPointsPerMove = 8;
// A letter's reward and the automatic return after it fit in this.
constexpr double kRewardSeconds = 20;

}  // namespace

void ChooseShape(Driver& ui, const QString& character) {
  ui.Tap("Album/Shape" + character + "/Tile");
  ui.WaitUntilTappable(kBoard);
}

void OpenShape(Driver& ui, const QString& character) {
  ui.Tap(character[0].isLetter() ? "MainMenu/LettersButton" : "MainMenu/NumbersButton");
  ChooseShape(ui, character);
}

void TraceShape(Driver& ui, const QString& character, size_t first, size_t end) {
  const tracing::Shape shape = tracing::Shape::Of(character).value();
  const QSizeF size = ui.Find(kBoard).Size();
  // The left transform applies first: shape points go to board pixels, then to fractions of the
  // board. On a board of 400 by 200, pixel (100, 50) becomes (0.25, 0.25).
  const QTransform toFractions =
      tracing::Board::Placement(shape, size) * QTransform::fromScale(1 / size.width(), 1 / size.height());
  for (size_t i = first; i < std::min(end, shape.strokes.size()); ++i) {
    const tracing::Stroke& stroke = shape.strokes[i];
    std::vector<QPointF> points;
    for (size_t along = 0; along < stroke.size(); along += kPointsPerMove) {
      points.push_back(toFractions.map(stroke[along]));
    }
    // The end is added separately because the steps can miss it: a stroke of 20 points gives 0, 8,
    // 16 and then 19.
    points.push_back(toFractions.map(stroke.back()));
    ui.Drag(kBoard, points);
  }
}

void TraceOnce(Driver& ui) {
  OpenShape(ui, "L");
  TraceShape(ui, "L");
  ui.WaitFor("ObjectButton");
  // Until returns false when the time runs out with the game still showing, and only then is the
  // home button needed.
  if (!ui.Until([&] { return !ui.IsShowing("GameScreen"); }, kRewardSeconds)) ui.Tap("GameScreen/HomeButton");
  ui.WaitUntilGone("PreschoolPanel");
  ui.WaitUntilGone("WorkingScreen");
}

}  // namespace brenzo
