/*
 * Holds a hexagonal grid of bubbles and the rules for popping them. Attach does the main work: it
 * spreads through one colour to find the group, removes it, then spreads from the ceiling to find
 * what still hangs and drops the rest. That order matters, because only with the group gone can it
 * be told what has lost its hold.
 */
#include "games/bubbles/rules/Board.h"

#include <algorithm>
#include <numbers>

namespace brenzo::bubbles {
namespace {

// Rows of touching circles packed this way lie about 0.866 of a width apart.
constexpr double kRowPitch = std::numbers::sqrt3 / 2;
// A letter's index is cast to Colour, so the order must match the enum: "g" is 2, Leaf.
constexpr QStringView kColourLetters = u"rygbp";

bool Holds(const std::vector<Cell>& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }

}  // namespace

// Column 2 of row 1 has its centre at x = 3.0 and y = 1.37 or so.
QPointF Cell::Centre() const { return {column + (row % 2 == 0 ? 0.5 : 1.0), 0.5 + row * kRowPitch}; }

bool Cell::IsOnBoard() const {
  return row >= 0 && row < Board::kRows && column >= 0 && column < Board::kColumns - row % 2;
}

std::vector<Cell> Cell::Neighbours() const {
  // The left one of the two touching places in the row above or below: from column 4 it is 3 in an
  // even row and 4 in an odd one.
  const int left = column - 1 + row % 2;
  std::vector<Cell> cells{{column - 1, row},   {column + 1, row}, {left, row - 1},
                          {left + 1, row - 1}, {left, row + 1},   {left + 1, row + 1}};
  std::erase_if(cells, [](Cell cell) { return !cell.IsOnBoard(); });
  return cells;
}

Board::Board(const QStringList& rows) {
  for (int row = 0; row < rows.size(); ++row) {
    const QString letters = QString(rows[row]).remove(' ');
    for (int column = 0; column < letters.size(); ++column) {
      const qsizetype colour = kColourLetters.indexOf(letters[column]);
      if (colour >= 0 && Cell{column, row}.IsOnBoard()) _cells[row][column] = static_cast<Colour>(colour);
    }
  }
}

std::optional<Colour> Board::At(Cell cell) const {
  // A place off the board reads as a gap.
  return cell.IsOnBoard() ? _cells[cell.row][cell.column] : std::nullopt;
}

std::vector<Cell> Board::Bubbles() const {
  std::vector<Cell> cells;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (_cells[row][column]) cells.push_back({column, row});
    }
  }
  return cells;
}

bool Board::CanHold(Cell cell) const {
  if (!cell.IsOnBoard() || At(cell)) return false;
  return cell.row == 0 || std::ranges::any_of(cell.Neighbours(), [this](Cell other) { return At(other).has_value(); });
}

std::vector<Colour> Board::ExposedColours() const {
  std::vector<Colour> colours;
  for (const Cell cell : Bubbles()) {
    const bool exposed = std::ranges::any_of(cell.Neighbours(), [this](Cell other) { return !At(other); });
    // The lowest row counts even when its neighbours are all filled, since places below the board
    // are not among them.
    if (exposed || cell.row == kRows - 1) colours.push_back(*At(cell));
  }
  return colours;
}

// The cell must be on the board, as it is used as an index unchecked.
Impact Board::Attach(Cell cell, Colour colour) {
  _cells[cell.row][cell.column] = colour;
  Impact impact{.popped = Spread({cell}, colour)};
  // A group of two stays, and the empty impact says that nothing popped.
  if (std::ssize(impact.popped) < kSmallestGroup) return {};
  Remove(impact.popped);

  impact.dropped = Bubbles();
  std::vector<Cell> atCeiling = impact.dropped;
  std::erase_if(atCeiling, [](Cell bubble) { return bubble.row > 0; });
  const std::vector<Cell> hanging = Spread(atCeiling, std::nullopt);
  std::erase_if(impact.dropped, [&](Cell bubble) { return Holds(hanging, bubble); });
  Remove(impact.dropped);
  return impact;
}

// `cells` is both queue and result: it grows while the index walks along it, which puts the
// nearest bubbles first. Holds keeps a bubble from entering twice, and so ends the loop.
std::vector<Cell> Board::Spread(std::vector<Cell> cells, std::optional<Colour> colour) const {
  for (std::size_t next = 0; next < cells.size(); ++next) {
    for (const Cell neighbour : cells[next].Neighbours()) {
      const bool joins = colour ? At(neighbour) == colour : At(neighbour).has_value();
      if (joins && !Holds(cells, neighbour)) cells.push_back(neighbour);
    }
  }
  return cells;
}

void Board::Remove(const std::vector<Cell>& cells) {
  for (const Cell cell : cells) _cells[cell.row][cell.column].reset();
}

}  // namespace brenzo::bubbles
