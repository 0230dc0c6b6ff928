/*
 * Draws a puzzle on the grids that its template has built, and animates the character over it. The
 * constructor dresses the character, goal and obstacles; DrawArrowCommands then redraws the
 * preview after each edit. In a run, BeginRun comes first, TakeStep moves the character step by
 * step, and ShowFailure starts an effect that lasts until Rewind. PositionOf turns cells into
 * scene positions for the pictures and the character alike.
 */
#include "app/coding/board/PuzzleView.h"

#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/BrenzoVisualHintManager.h"
#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {
namespace {

constexpr char kPlayerSprite[] = "Brenzo/VisualHints/Images/CodingPlayer";
constexpr char kGoalSprite[] = "Brenzo/VisualHints/Images/CodingMarker";
constexpr char kPathSprite[] = "Brenzo/VisualHints/Images/grid_path";

constexpr QRgb kPreviewDark = 0x99000000;
constexpr QRgb kPreviewRed = 0xFFE0162B;
constexpr QRgb kPreviewGreen = 0xFF12993C;
constexpr QRgb kStartGrey = 0x99B5B5B5;

// Sizes, in cells.
constexpr QSizeF kArrowSize{1.0 / 3, 1.0 / 3};
constexpr QSizeF kWallSize{61.0 / 182, 1};
constexpr QSizeF kFigureSize{0.8, 0.8};
constexpr double kBouncedScale = 0.9;

constexpr double kStepSeconds = 0.2;
// At 0.15 s of a 0.2 s step the coin goes before the character arrives. Were it longer than a
// step, the coin could be hidden after a Rewind had shown it again.
constexpr double kPickUpSeconds = 0.75 * kStepSeconds;
constexpr double kBlinkSeconds = 0.2;
constexpr double kBounceSeconds = 0.4;

// The point halfway to the neighbouring cell: from (2, 1) with a step of (1, 0) it is (2.5, 1).
QPointF BorderOf(QPoint cell, int heading) { return QPointF(cell) + QPointF(StepTowards(heading)) / 2; }

QColor ColourOf(ArrowLook look) {
  return QColor::fromRgba(look == ArrowLook::Red     ? kPreviewRed
                          : look == ArrowLook::Green ? kPreviewGreen
                                                     : kPreviewDark);
}

// Endless, it blinks at the ambient pace, and so stands still under a dialog.
Routine Blink(Picture picture, QColor first, QColor second) {
  while (picture) {
    picture.SetTint(first);
    co_await Seconds(kBlinkSeconds, Pace::Ambient);
    picture.SetTint(second);
    co_await Seconds(kBlinkSeconds, Pace::Ambient);
  }
}

}  // namespace

// The template must already have made "pathgrid", which is dereferenced unchecked, and "movechar".
// The size of the character is taken from the grid, so _grid has to be set before the body runs.
PuzzleView::PuzzleView(BrenzoVisualHintCreator& hints, Puzzle puzzle)
    : _puzzle(std::move(puzzle)),
      _grid(*hints.FindGrid("pathgrid")),
      _character(hints.GetVisualHintPanel().Find<HintImage>("movechar")) {
  _character.Image().SetSource(kPlayerSprite);
  _character.Image().SetFill(Picture::Fill::Fit);
  _character.SetSize(kFigureSize * _grid.cellSize);
  PutCharacterOnStart();
  SetUpGoal(hints.FindGrid("cpgrid"));
  PlaceObstacles();
  if (_puzzle.set == CommandSet::Turns) Setup3forwardTurns();
}

// Takes the first cell of the grid as (0, 0) and counts rows against the scene's y axis: cell (2,
// 1) lies two pitches along x and minus one along y. Fractions are allowed, which is how a border
// gets its position.
QPointF PuzzleView::PositionOf(QPointF cell) const {
  const double pitch = _grid.cellSize + _grid.spacing;
  return _character.PositionOver(_grid.cells.front()) + QPointF(cell.x(), -cell.y()) * pitch;
}

HintImage PuzzleView::AddPicture(const QString& name, const QString& sprite, QPointF cell, QSizeF sizeInCells,
                                 int angle) const {
  const QRectF place(PositionOf(cell), sizeInCells * _grid.cellSize);
  return BrenzoVisualHintManager::CreateImageObject(name, sprite, place, static_cast<float>(angle));
}

HintImage PuzzleView::AddArrow(const QString& name, QPoint from, int heading) const {
  return AddPicture(name, "Coding/arrow", BorderOf(from, heading), kArrowSize, heading);
}

// The picture heads up and turns left.
HintImage PuzzleView::AddTurnMark(const WalkStep& step) const {
  const HintImage mark =
      AddPicture(NameOf(step.command), "Coding/turn", step.from, kArrowSize, step.heading - kQuarterTurn);
  // One picture serves both turns; a right turn is its mirror image.
  if (step.command == Command::TurnRight) mark.SetScale(-1, 1);
  return mark;
}

void PuzzleView::SetUpGoal(const BrenzoVisualHintGrid* checkpoints) {
  // A template without checkpoints is allowed. _goalMarker then stays empty, and TakeStep tests
  // for that.
  if (!checkpoints) return;
  for (const GridCell& cell : checkpoints->cells) cell.Hide();
  const GridCell goal = checkpoints->CellAt(_puzzle.goal);
  if (!goal) return;
  goal.Show();
  goal.SetScale(kFigureSize.width());
  _goalMarker = goal.Background();
  _goalMarker.SetSource(kGoalSprite);
  _goalMarker.SetFill(Picture::Fill::Fit);
}

void PuzzleView::PlaceObstacles() const {
  for (int index = 0; const QPoint place : _puzzle.obstacles) {
    const GridCell cell = _grid.CellAt(place);
    // An obstacle off the grid is skipped without using up a number, so the names stay
    // consecutive.
    if (!cell) continue;
    cell.Background().SetSource(kPathSprite);
    AddPicture(QString("obstacle%1").arg(index++), {}, place, kFigureSize, 0);
  }
}

void PuzzleView::Setup3forwardTurns() {
  _direction = AddArrow("direction", _puzzle.path.front(), _puzzle.StartHeading());
  Start(Blink(_direction.Image(), QColor::fromRgba(kStartGrey), QColor::fromRgba(kPreviewDark)));
}

void PuzzleView::DrawArrowCommands(const ProgramLines& lines, int level) {
  // The whole preview is rebuilt, since one changed line can shift each step after it.
  for (const Node& arrow : std::exchange(_gridArrowList, {})) arrow.Destroy();
  // The blinking arrow shows the starting direction until there is a first line.
  _direction.SetVisible(lines.empty());

  const std::vector<WalkStep> steps = Walk(_puzzle, lines);
  for (const WalkStep& step : steps) {
    // The last step is recognised by its address, so the loop must take the steps by reference
    // from this same vector.
    const ArrowLook look = LookOfArrow(step, &step == &steps.back(), level);
    // Beyond a small grid an arrow would lie over the controls.
    if (look == ArrowLook::Hidden || !_grid.CellAt(step.from)) continue;
    const HintImage arrow =
        IsTurn(step.command) ? AddTurnMark(step) : AddArrow(NameOf(step.command), step.from, step.heading);
    arrow.Image().SetTint(ColourOf(look));
    _gridArrowList.push_back(arrow);
  }
}

// Pictures added for the preview are newer than the character, which has to be raised to pass over
// them.
void PuzzleView::BeginRun() { _character.BringToFront(); }

Routine PuzzleView::TakeStep(WalkStep step) {
  // A step that stays on the goal's cell picks nothing up; the character has to enter it.
  if (step.to == _puzzle.goal && step.to != step.from && _goalMarker) {
    After(kPickUpSeconds, [this] {
      Audio().Play("coin_collect");
      _goalMarker.Hide();
    });
  }
  co_await _character.MoveTo(PositionOf(step.to), kStepSeconds, Ease::Linear);
}

void PuzzleView::ShowFailure(const RunResult& run) {
  if (run.outcome == Outcome::Wall) {
    Audio().Play("hittingwall");
    // The wall stands on the edge between the cell that was reached and the one that was tried.
    const QPointF border = BorderOf(_puzzle.path[run.pathIndex], run.wallHeading);
    _hittingWall = AddPicture("HittingAWall", "Coding/wall", border, kWallSize, run.wallHeading);
    _failure.Start(Blink(_hittingWall.Image(), Qt::transparent, Qt::white));
    return;
  }
  // The cells not reached pulse between full size and 0.9. With a path of 6 cells and a run that
  // ended at index 3, these are cells 4 and 5.
  _failure.Start(TweenBackAndForth(kBounceSeconds, Ease::Linear, [this, first = run.pathIndex + 1](double progress) {
    for (int index = first; index < std::ssize(_puzzle.path); ++index)
      _grid.CellAt(_puzzle.path[index]).SetScale(std::lerp(1.0, kBouncedScale, progress));
  }));
}

void PuzzleView::PutCharacterOnStart() const {
  _character.SetPosition(PositionOf(_puzzle.path.front()));
  _character.Show();
}

void PuzzleView::Rewind() {
  // The effect ends first: a tween still running would scale the cells again, and the blinking
  // uses the wall picture that is destroyed next.
  _failure.EndAll();
  std::exchange(_hittingWall, {}).Destroy();
  for (const QPoint cell : _puzzle.path) _grid.CellAt(cell).SetScale(1);
  // The coin may have been picked up in the failed run, so it is shown again. The arrows stay, as
  // the program has not changed.
  _goalMarker.Show();
  PutCharacterOnStart();
}

}  // namespace brenzo
