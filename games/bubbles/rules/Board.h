#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QPointF>
#include <QStringList>

namespace brenzo::bubbles {

enum class Colour { Berry, Sun, Leaf, Sky, Grape };

// A place on the board. Odd rows are one bubble shorter and lie half a bubble to the right.
struct Cell {
  int column = 0;
  int row = 0;

  // In bubble widths, from the board's upper left corner.
  QPointF Centre() const;
  bool IsOnBoard() const;
  // Those that are on the board.
  std::vector<Cell> Neighbours() const;
  auto operator<=>(const Cell&) const = default;
};

// What one bubble did to the board.
struct Impact {
  // Nearest to the new bubble first.
  std::vector<Cell> popped;
  // They had nothing left to hang from.
  std::vector<Cell> dropped;
};

// The bubbles that hang from the ceiling.
class Board {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kRows = 11;
  static constexpr int kSmallestGroup = 3;

  Board() = default;
  // A letter of "rygbp" is a bubble and "." a gap; blanks are only for the eye.
  explicit Board(const QStringList& rows);

  std::optional<Colour> At(Cell cell) const;
  std::vector<Cell> Bubbles() const;
  // Whether a bubble could come to rest there.
  bool CanHold(Cell cell) const;
  // The colours of the bubbles that lie next to a gap, once for each such bubble.
  std::vector<Colour> ExposedColours() const;

  // Puts a bubble there and pops its group, if that is large enough.
  Impact Attach(Cell cell, Colour colour);

 private:
  // The bubbles reached from `cells` by way of bubbles, or only of those of one colour.
  std::vector<Cell> Spread(std::vector<Cell> cells, std::optional<Colour> colour) const;
  void Remove(const std::vector<Cell>& cells);

  std::array<std::array<std::optional<Colour>, kColumns>, kRows> _cells{};
};

}  // namespace brenzo::bubbles
