#pragma once

#include "games/bubbles/rules/Board.h"

namespace brenzo::bubbles {

// One entry of the resource "Bubbles/levels".
struct Level {
  // One of the pictures in Backgrounds/.
  QString scenery;
  int shots = 0;
  Board board;
};

// In playing order.
std::vector<Level> ReadLevels();

}  // namespace brenzo::bubbles
