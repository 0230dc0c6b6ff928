#pragma once

#include "games/bubbles/rules/Flight.h"
#include "games/bubbles/rules/Level.h"

namespace brenzo::bubbles {

// A shot and all that came of it, for the screen to replay.
struct Shot {
  Colour colour;
  Flight flight;
  Impact impact;
};

// One go at a level: clear the board before the shots run out.
class Round {
 public:
  enum class State { Playing, Won, OutOfShots };

  explicit Round(const Level& level);

  const Board& GetBoard() const { return _board; }
  State GetState() const;
  int ShotsLeft() const { return _shotsLeft; }
  Colour Loaded() const { return _loaded; }
  Colour Next() const { return _next; }
  // From 1 to 3, by how many of the level's own shots were spared.
  int Stars() const;

  // Nothing unless the round is being played.
  std::optional<Shot> Shoot(double angle);
  void Swap() { std::swap(_loaded, _next); }
  void AddShots(int count) { _shotsLeft += count; }

 private:
  // Keeps a colour that is of use on the board, and otherwise draws one that is.
  Colour Useful(std::optional<Colour> colour) const;

  Board _board;
  int _allowance;
  int _shotsLeft;
  int _shotsUsed = 0;
  Colour _loaded = Useful({});
  Colour _next = Useful({});
};

}  // namespace brenzo::bubbles
