/*
 * Answers the evaluator's questions about objects already on the panel, which it reaches through
 * the creator registered last.
 */
#include "app/questions/hints/BrenzoVisualHintHelper.h"

#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/BrenzoVisualHintManager.h"
#include "app/questions/hints/rules/TemplateValue.h"

namespace brenzo::BrenzoVisualHintHelper {

float GetValueWithKeyword(const QString& input) {
  const BrenzoVisualHintGrid* grid = BrenzoVisualHintManager::PathGrid();
  if (!grid) return 0;
  // The builder lists a grid before it fills the path, and front() on an empty vector would be
  // undefined, so (0, 0) stands in.
  const QPoint start = grid->path.empty() ? QPoint() : grid->path.front();
  if (input == "GridCellW") return grid->cellSize;
  if (input == "GridSpacing") return grid->spacing;
  if (input == "GridFirstPathX") return static_cast<float>(start.x());
  if (input == "GridFirstPathY") return static_cast<float>(start.y());
  return 0;
}

float GetCellHeight(const QString& name) {
  BrenzoVisualHintCreator* creator = BrenzoVisualHintManager::VisualHintCreator();
  // The optional is empty without a creator as well as for an object that has no cell size, so the
  // check below covers both.
  const auto cell = creator ? creator->GetVisualHintPanel().TryFind<CellLayout>(name).CellSize() : std::nullopt;
  if (!cell) throw TemplateError(QString("There is no grid or container \"%1\"").arg(name));
  return static_cast<float>(cell->height());
}

}  // namespace brenzo::BrenzoVisualHintHelper
