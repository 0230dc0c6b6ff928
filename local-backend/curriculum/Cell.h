#pragma once

#include <string>
#include <vector>

namespace brenzo::backend {

// A place on a grid. Rows count downwards.
struct Cell {
  int column = 0;
  int row = 0;

  auto operator<=>(const Cell&) const = default;
};

// "0,0;1,0;1,1"
inline std::string FormatCells(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell& cell : cells) {
    if (!text.empty()) text += ';';
    text += std::to_string(cell.column) + ',' + std::to_string(cell.row);
  }
  return text;
}

}  // namespace brenzo::backend
