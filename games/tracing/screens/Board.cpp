/*
 * Feeds finger signals to a tracer and shows its state through a canvas and a ladybug that sits at
 * the pen. One transform joins the two spaces: its inverse brings fingers into the shape's units,
 * and it puts the pen on the board. After a finger signal the picture is refreshed before
 * listeners are told of a first touch or of completion.
 */
#include "games/tracing/screens/Board.h"

#include <QLineF>

#include "app/preschool/rewards/LadyBugController.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "games/tracing/screens/ShapeCanvas.h"

namespace brenzo::tracing {
namespace {

constexpr double kGreatestScale = 7;
// Around the strokes' middle lines, in the shape's units.
constexpr double kMargin = 16;

}  // namespace

Board::Board(const Node& parent, const Shape& shape)
    : Component("games/tracing/screens/Board.qml", parent),
      _tracer(shape),
      _toBoard(Placement(shape, Root().Size())),
      _canvas(new ShapeCanvas(Root().Item(), _tracer, _toBoard)),
      _ladybug(Create<LadyBugController>(Root())) {
  Root().SetPosition({});
  _ladybug->Root().SetAnchor({0, 1});
  OnFinger("fingerDown", &Tracer::Press);
  OnFinger("fingerMoved", &Tracer::Move);
  Root().On("fingerUp", this, [this] {
    _tracer.Lift();
    ShowProgress();
  });
  ShowProgress();
}

QTransform Board::Placement(const Shape& shape, QSizeF boardSize) {
  const double scale = std::min(kGreatestScale, boardSize.width() / (shape.width + 2 * kMargin));
  // The last call acts on a point first: the shape's middle goes to the origin, is scaled there,
  // and then moves to the board's middle. A shape 68 wide on a board 500 wide gets a scale of 500
  // / (68 + 32) = 5.
  return QTransform::fromTranslate(boardSize.width() / 2, boardSize.height() / 2)
      .scale(scale, scale)
      .translate(-shape.width / 2, -Shape::kHeight / 2);
}

QSizeF Board::ShapeSize() const {
  // The horizontal scale serves for both sides, since Placement scales them alike.
  return QSizeF(_tracer.TracedShape().width + ShapeCanvas::kRoadWidth, Shape::kHeight + ShapeCanvas::kRoadWidth) *
         _toBoard.m11();
}

void Board::OnUpdate() { _ladybug->SetAnimation(true); }

void Board::OnFinger(const char* signal, void (Tracer::*action)(QPointF)) {
  Root().On(signal, this, [this, action](const QVariantList& arguments) {
    // Without this, each further signal after the end would raise Completed again.
    if (_tracer.IsComplete()) return;
    const int stroke = _tracer.StrokeIndex();
    (_tracer.*action)(_toBoard.inverted().map(arguments.value(0).toPointF()));
    ShowProgress();
    // The exchange is reached only once the pen is held, so a touch beside the path doesn't count
    // as the first.
    if (_tracer.IsOnPath() && !std::exchange(_touched, true)) FirstTouched.Raise();
    // The last stroke ends here and goes without the sound for a finished stroke.
    if (_tracer.IsComplete()) return Completed.Raise();
    if (_tracer.StrokeIndex() != stroke) Audio().Play("subquestion");
  });
}

void Board::ShowProgress() {
  _canvas->Show(_tracer);
  SetUpdating(_tracer.IsOnPath());
  if (!_tracer.IsOnPath()) _ladybug->SetAnimation(false);
  // A complete shape has no current stroke to read below.
  if (_tracer.IsComplete()) return _ladybug->Root().Hide();

  const QPointF pen = _toBoard.map(_tracer.CurrentStroke()[_tracer.Progress()]);
  _ladybug->Root().SetPosition({pen.x(), -pen.y()});
  // QLineF counts anticlockwise from the right with y downwards, so a pen moving down gives 270.
  _ladybug->Root().SetRotation(QLineF({}, DirectionAt(_tracer.CurrentStroke(), _tracer.Progress())).angle());
}

}  // namespace brenzo::tracing
