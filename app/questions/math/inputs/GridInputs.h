#pragma once

#include <deque>

#include "app/questions/math/MathRules.h"
#include "app/questions/math/inputs/AnswerInput.h"
#include "app/questions/math/inputs/GridOptionUI.h"

namespace brenzo {

// A grid that the visual-hint builder has drawn, on which the child selects any number of cells.
class GridInput : public AnswerInput {
 public:
  bool Check() override;

 protected:
  GridInput(const Node& panel, std::vector<GridCell> cells, std::vector<int> rightCells);

  virtual void ShowSelection(int cell, bool selected) = 0;
  virtual void MarkCells() = 0;
  bool IsRight(int cell) const;
  int CellCount() const { return static_cast<int>(_cells.size()); }

  const std::vector<GridCell> _cells;
  const std::vector<int> _rightCells;
  std::vector<int> _selected;

 private:
  void GridButtonPressed(int cell);
};

// A button for each of the question's options.
class GridButtonsInput : public GridInput {
 public:
  GridButtonsInput(const Node& panel, std::vector<GridCell> cells, const Question& question);

  Routine Reveal() override;

 private:
  void ShowSelection(int cell, bool selected) override { _options[cell].ShowSelection(selected); }
  void MarkCells() override;

  std::deque<GridOptionUI> _options;
};

// Plain cells, on which a picture is mirrored.
class ColorGridInput : public GridInput {
 public:
  ColorGridInput(const Node& panel, std::vector<GridCell> cells, const MirrorPuzzle& puzzle);

  Routine Reveal() override;

 private:
  void ShowSelection(int cell, bool selected) override;
  void MarkCells() override;
  void FadeColorFeedback(int cell, const QColor& from, const QColor& to);
};

}  // namespace brenzo
