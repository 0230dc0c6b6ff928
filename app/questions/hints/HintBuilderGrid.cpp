// The builder's grids.

#include <algorithm>

#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/HintBuilder.h"
#include "app/questions/hints/rules/HintGeometry.h"
#include "app/questions/hints/rules/TemplateEntry.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace {

using namespace TemplateValue;
using Creator = BrenzoVisualHintCreator;
using HintGeometry::GridShape;

constexpr char kColorGrid[] = "colorgrid";

// The colour grid takes its size from the question's variable "gridsize", where "5x4" means 5
// columns and 4 rows; other grids state theirs in the entry.
GridShape ShapeOf(const TemplateEntry& entry, const Question& question) {
  GridShape shape{.spacing = entry.Measure("spacing")};
  if (entry.Word("name") == kColorGrid) {
    const QString size = question.varVals.Value("gridsize");
    shape.columns = IntegerField(size, 'x', 0);
    shape.rows = IntegerField(size, 'x', 1);
  } else {
    shape.columns = ToInteger(entry.Value("columns"));
    shape.rows = ToInteger(entry.Value("rows"));
  }
  // The order matters: rows is known to be at least 1 before it divides. Dividing the limit also
  // avoids the product of columns and rows, which could overflow for large input.
  if (shape.columns < 1 || shape.rows < 1 || shape.columns > kMostObjects / shape.rows) {
    throw TemplateError(QString("A grid cannot have %1 by %2 cells").arg(shape.columns).arg(shape.rows));
  }
  return shape;
}

std::vector<QPoint> ReadPath(const QString& text) {
  std::vector<QPoint> path;
  // Splitting an empty string yields one empty piece, which would be read as a cell. "1,2;1,3"
  // gives (1, 2) and (1, 3).
  if (text.isEmpty()) return path;
  for (const QString& cell : text.split(';')) path.emplace_back(IntegerField(cell, ',', 0), IntegerField(cell, ',', 1));
  return path;
}

void Paint(const GridCell& cell, const TemplateEntry& entry, bool onPath) {
  const char* pictureKey = onPath ? "pathimage" : "terrainimage";
  // Path and terrain are decided separately: a grid that has only "pathimage" shows sprites on the
  // path and the standard colour elsewhere. The colour grid is tinted even if it names sprites.
  if (entry.Has(pictureKey) && entry.Word("name") != kColorGrid) {
    Creator::SetImageSprite(entry.Word(pictureKey), cell.Background());
    cell.Background().SetFill(Picture::Fill::Stretch);
  } else {
    Creator::SetColorgridFieldColor(cell.Background(),
                                    onPath ? Creator::kHighlightColorgridField : Creator::kStdColorgridField);
  }
}

}  // namespace

void HintBuilder::BuildGrid(const TemplateEntry& entry) {
  const QString name = AsText(entry.Raw("name"));
  // All measures and the path are read before the layout is created, so a fault in them leaves no
  // empty grid on the panel.
  const GridShape shape = ShapeOf(entry, _question);
  const QSizeF box(entry.Measure("width"), entry.Measure("height"));
  const std::vector<QPoint> path = ReadPath(entry.TextForm("pathlist"));
  const bool fillsPanel = _setting.portrait && _setting.math;
  const bool stacked = fillsPanel && shape.rows == 1;
  const QSizeF cellSize =
      fillsPanel ? HintGeometry::CellInPanel(shape, _setting.panel.Size()) : HintGeometry::CellInBox(shape, box);

  const auto layout = CellLayout::CreateIn(_setting.panel);
  layout.SetCellSize(cellSize);
  auto* grid = Create<BrenzoVisualHintGrid>(layout);
  _grids.emplace_back(grid->Life(), grid);
  grid->cellSize = static_cast<float>(cellSize.width());
  grid->spacing = shape.spacing;
  grid->columns = shape.columns;
  grid->rows = shape.rows;

  for (int index = 0; index < shape.columns * shape.rows; ++index) {
    // With 4 columns, index 6 is column 2 of row 1; the sum 3 is odd, so the cell is not even.
    // CellAt reverses this: 2 + 1 * 4 = 6.
    const QPoint place(index % shape.columns, index / shape.columns);
    const GridCell cell = grid->cells.emplace_back(GridCell::CreateIn(layout, (place.x() + place.y()) % 2 == 0));
    cell.SetName("Cell" + QString::number(index));
    cell.SetSize(cellSize);
    // A single row is drawn as a column here: place (3, 0) is shown at (0, 3). Only the drawing
    // turns; the path, the cell order and CellAt keep the row's coordinates.
    cell.SetPosition(stacked ? HintGeometry::CellCentre({1, shape.columns, shape.spacing}, cellSize, place.transposed())
                             : HintGeometry::CellCentre(shape, cellSize, place));
    cell.SetSwitchedOn(name == "gridbuttons" || name == kColorGrid || name == "graph");
    if (!path.empty()) Paint(cell, entry, std::ranges::count(path, place) > 0);
  }

  // An empty path list counts as one entry, and an entry that names no cell stays (0, 0).
  grid->SetupGrid(std::max(static_cast<int>(path.size()), 1));
  // SetupGrid has already sized the path, so point i keeps its position in the template's list
  // even if an earlier one lies outside the grid.
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (grid->CellAt(path[i])) grid->path[i] = path[i];
  }
  Place(layout, entry);
}

}  // namespace brenzo
