#pragma once

#include "app/coding/rules/Walk.h"
#include "app/questions/hints/HintObjects.h"

namespace brenzo {

class BrenzoVisualHintCreator;
class BrenzoVisualHintGrid;

// A puzzle on the picture that its template has built: the character, the goal, the obstacles, the preview's arrows and
// the marks of a failed run. It must go before the hint panel is reset.
class PuzzleView : private Owner {
 public:
  // The panel holds "pathgrid" and "movechar".
  PuzzleView(BrenzoVisualHintCreator& hints, Puzzle puzzle);

  const Puzzle& GetPuzzle() const { return _puzzle; }
  const Node& Character() const { return _character; }

  void DrawArrowCommands(const ProgramLines& lines, int level);
  void BeginRun();
  Routine TakeStep(WalkStep step);
  // A blinking marker for a wall; after a short stop the rest of the path bounces.
  void ShowFailure(const RunResult& run);
  void PutCharacterOnStart() const;
  // Takes back all that a run has changed.
  void Rewind();

 private:
  // Cells may be fractions: (0.5, 0) is the border between the first two.
  QPointF PositionOf(QPointF cell) const;
  HintImage AddPicture(const QString& name, const QString& sprite, QPointF cell, QSizeF sizeInCells, int angle) const;
  HintImage AddArrow(const QString& name, QPoint from, int heading) const;
  HintImage AddTurnMark(const WalkStep& step) const;
  void SetUpGoal(const BrenzoVisualHintGrid* checkpoints);
  void PlaceObstacles() const;
  void Setup3forwardTurns();

  Puzzle _puzzle;
  const BrenzoVisualHintGrid& _grid;
  HintImage _character;
  Picture _goalMarker;
  HintImage _direction;
  std::vector<Node> _gridArrowList;
  HintImage _hittingWall;
  Owner _failure;
};

}  // namespace brenzo
