/*
 * Builds a set of path puzzles on a square board, from a path fixed in the recipe or from random
 * walks. DrawPath repeats TryWalk until a walk succeeds, and MakePuzzle turns the path into text
 * variables. All chance comes from the one Dice that is passed along, so adding or moving a draw
 * changes the puzzles that a given seed yields.
 */
#include "local-backend/curriculum/CodingPuzzles.h"

#include <array>
#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "local-backend/curriculum/Cell.h"

namespace brenzo::backend {
namespace {

using Path = std::vector<Cell>;

constexpr int kMostShapes = 1000;
constexpr int kWalksPerShape = 300;
// Each is a quarter turn from its neighbours.
constexpr std::array<Cell, 4> kDirections = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

int Distance(Cell from, Cell to) { return std::abs(from.column - to.column) + std::abs(from.row - to.row); }

// Counts the path's cells that are `cell` itself or share an edge with it; diagonal neighbours are
// at distance 2 and do not count.
int CountBeside(const Path& path, Cell cell) {
  return std::ranges::count_if(path, [&](Cell other) { return Distance(other, cell) <= 1; });
}

// A bend shows when a cell differs in both column and row from the one two places before. In
// 0,0;1,0;1,1 the last cell does, which makes one turn.
int CountTurns(const Path& path) {
  int turns = 0;
  for (size_t i = 2; i < path.size(); ++i)
    turns += path[i].column != path[i - 2].column && path[i].row != path[i - 2].row;
  return turns;
}

// A random walk, given up when it leaves the board or touches itself, which would open a short cut.
std::optional<Path> TryWalk(int size, int steps, int turns, Dice& dice) {
  // One entry for each step after the first, which has no heading to turn from; `steps` must be at
  // least 1.
  std::vector<int> turnsAfterStep(steps - 1, false);
  std::fill_n(turnsAfterStep.begin(), std::min(turns, steps - 1), true);
  dice.Shuffle(turnsAfterStep);

  const int directions = static_cast<int>(kDirections.size());
  int heading = dice.Between(0, directions - 1);
  Path path = {{dice.Between(0, size - 1), dice.Between(0, size - 1)}};
  for (int step = 0; step < steps; ++step) {
    // Adding 1 or 3 modulo 4 picks a neighbouring direction: heading 0 becomes 1 or 3, never 2,
    // which would lead straight back.
    if (step > 0 && turnsAfterStep[step - 1])
      heading = (heading + (dice.Between(0, 1) ? 1 : directions - 1)) % directions;
    const Cell next{path.back().column + kDirections[heading].column, path.back().row + kDirections[heading].row};
    const bool onBoard = std::min(next.column, next.row) >= 0 && std::max(next.column, next.row) < size;
    // The cell just left always counts as one, so a second hit means that the walk meets an
    // earlier part of itself.
    if (!onBoard || CountBeside(path, next) > 1) return {};
    path.push_back(next);
  }
  return path;
}

Path DrawPath(const Json& recipe, Dice& dice) {
  const auto draw = [&](const char* range) { return dice.Between(recipe.at(range).at(0), recipe.at(range).at(1)); };
  const int size = recipe.at("size");
  // Not every length goes with every number of turns, so a shape that will not fit is drawn again.
  for (int shapes = 0; shapes < kMostShapes; ++shapes) {
    const int steps = draw("steps");
    const int turns = draw("turns");
    for (int walks = 0; walks < kWalksPerShape; ++walks) {
      if (const std::optional<Path> path = TryWalk(size, steps, turns, dice)) return *path;
    }
  }
  throw std::runtime_error("no path fits the recipe " + recipe.at("id").dump());
}

// An obstacle is drawn on a tile of path, so each blocks a dead end that branches off the real one.
std::vector<Cell> DrawObstacles(const Path& path, int size, size_t count, Dice& dice) {
  std::vector<Cell> places;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // A cell of a path with two or more cells counts itself and a neighbour, so a count of 1
      // leaves the cells off the path that touch it once.
      if (CountBeside(path, {column, row}) == 1) places.push_back({column, row});
    }
  }
  dice.Shuffle(places);
  // A crowded board may have fewer places than the recipe asks for; it then gets fewer obstacles.
  places.resize(std::min(count, places.size()));
  return places;
}

Question MakePuzzle(const Json& recipe, const Path& path, Dice& dice) {
  const int size = recipe.at("size");
  Question puzzle{.variables = {{"typeOfCommands", recipe.at("commands")},
                                {"size", std::to_string(size)},
                                {"pathcoords", FormatCells(path)},
                                {"cpcoords", FormatCells({path.back()})},
                                {"turns", std::to_string(CountTurns(path))}}};
  const std::vector<Cell> obstacles = DrawObstacles(path, size, recipe.value("obstacles", 0), dice);
  if (!obstacles.empty()) puzzle.variables["obstaclecoords"] = FormatCells(obstacles);
  return puzzle;
}

}  // namespace

QuestionSet MakeCodingPuzzles(const Json& recipe, Dice& dice) {
  QuestionSet set{
      .style = "birdseye",
      .tag = recipe.at("lines"),
      .operation = kCodingTopic,
      .text = recipe.at("name"),
      .tutorial = recipe.contains("path"),
  };
  if (set.tutorial) {
    Path path;
    for (const Json& cell : recipe.at("path")) path.push_back({cell.at(0), cell.at(1)});
    set.questions = {MakePuzzle(recipe, path, dice)};
  } else {
    set.questions = DrawVaried(recipe.at("puzzles"), [&] { return MakePuzzle(recipe, DrawPath(recipe, dice), dice); });
  }
  return set;
}

}  // namespace brenzo::backend
