/*
 * Solves the coding puzzles that the backend serves and compares them with the limits and scripts
 * the app works by. Squares turns coordinate text into tiles, Solve searches them for the shortest
 * way, and CheckPuzzle uses both to judge one puzzle. The first test runs the whole course under
 * ten seeds, because the puzzles may differ with the seed; the second compares the tutorials'
 * solutions with fixed moves.
 */
#include <map>
#include <optional>
#include <set>

#include "tests/local-backend/BackendTest.h"

namespace brenzo::backend {
namespace {

using Square = std::pair<int, int>;  // column, row

std::vector<Square> Squares(const std::string& text) {
  std::vector<Square> squares;
  // Coordinates have one digit each, at positions 0 and 2, so "1,2;3,2" gives (1, 2) and (3, 2). A
  // number such as 10 could not be read this way.
  for (const std::string& pair : Split(text, ';')) squares.emplace_back(pair.at(0) - '0', pair.at(2) - '0');
  return squares;
}

// The shortest way from the start to the goal over the path's tiles, as the letters R, U, L and D.
std::optional<std::string> Solve(const Json& variables) {
  const std::vector<Square> path = Squares(variables.at("pathcoords"));
  std::set<Square> unvisited(path.begin() + 1, path.end());
  std::vector<std::pair<Square, std::string>> queue = {{path.front(), ""}};
  for (size_t next = 0; next < queue.size(); ++next) {
    // This has to be a copy: emplace_back below may move the queue's storage, and a reference into
    // it would then dangle.
    const auto [at, moves] = queue[next];
    if (at == Squares(variables.at("cpcoords")).back()) return moves;
    // Rows count downwards, so U lowers the row. The order of the letters also decides which of
    // two equally short ways is found first.
    for (const auto& [letter, right, down] : {std::tuple{'R', 1, 0}, {'U', 0, -1}, {'L', -1, 0}, {'D', 0, 1}}) {
      const Square to{at.first + right, at.second + down};
      // Erasing both tests that the tile exists and marks it as visited, so no tile enters the
      // queue twice and the search ends even on a path with loops.
      if (unvisited.erase(to)) queue.emplace_back(to, moves + letter);
    }
  }
  return {};
}

void CheckPuzzle(const Json& variables) {
  SCOPED_TRACE(variables.dump());
  const std::vector<Square> path = Squares(variables.at("pathcoords"));
  const std::optional<std::string> moves = Solve(variables);
  ASSERT_TRUE(moves);
  ASSERT_FALSE(moves->empty());
  // A path of 4 tiles needs 3 moves when the shortest way uses them all.
  EXPECT_EQ(moves->size() + 1, path.size()) << "a short cut, or tiles beyond the goal";

  // The editor takes turns + 2 lines in the repeat set, and the path's length + turns + 1 steps in the turning set.
  int corners = 0;
  // A corner is a change of letter: RDR has two, and DDD has none.
  for (size_t i = 1; i < moves->size(); ++i) corners += (*moves)[i] != (*moves)[i - 1];
  EXPECT_LE(corners, std::stoi(variables.at("turns").get<std::string>()));

  const int size = std::stoi(variables.at("size").get<std::string>());
  EXPECT_LE(size, 6);
  // Without obstacles the member may be missing, and the empty text then gives no squares.
  std::vector<Square> used = Squares(variables.value("obstaclecoords", ""));
  EXPECT_LE(used.size(), 3);
  used.insert(used.end(), path.begin(), path.end());
  // A set drops duplicates, so equal sizes mean that no square is listed twice, neither among the
  // obstacles nor between them and the path.
  EXPECT_EQ(std::set(used.begin(), used.end()).size(), used.size()) << "an obstacle on the path";
  for (const auto& [column, row] : used) EXPECT_TRUE(column >= 0 && column < size && row >= 0 && row < size);
}

using BackendCodingCourse = BackendTest;

TEST_F(BackendCodingCourse, EveryPuzzleCanBeSolvedWithinItsLimit) {
  // The app counts a level's puzzles by this table.
  const std::vector<int> puzzlesPerLevel = {4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 5, 4, 4, 5, 4, 8, 10, 17, 5};
  const std::set<std::string> usablePairs = {"4directions picture",  "4directions hybrid", "4directions text",
                                             "3forwardTurns hybrid", "3forwardTurns text", "4directionsIndex text"};
  for (unsigned seed = 0; seed < 10; ++seed) {
    Start({.questionSeed = seed});
    std::vector<int> counts;
    std::set<std::string> pairs;
    for (const Json& entry : Progression("prog", 0)) {
      const Json set = Questions(entry.at("subtopic_id"));
      for (const Json& puzzle : set.at("qList")) {
        CheckPuzzle(puzzle.at("varVals"));
        pairs.insert(puzzle["varVals"]["typeOfCommands"].get<std::string>() + " " +
                     set["templates"][0]["tag"].get<std::string>());
      }
      // Tutorials have their puzzle checked and their pair recorded above, but they are no level
      // of their own, so they must not shift the count.
      if (set.at("tutorial")) continue;
      counts.push_back(set.at("qList").size());
      // The count includes the level just added, so levels have to run 1, 2, 3 in the order of the
      // progression.
      EXPECT_EQ(entry.at("level"), counts.size());
    }
    EXPECT_EQ(counts, puzzlesPerLevel);
    EXPECT_EQ(pairs, usablePairs);
  }
}

TEST_F(BackendCodingCourse, TheNineTutorialsFollowTheHandsScripts) {
  const std::map<std::string, std::string> scripts = {
      {"4a8fd8db-c7f2-410c-97ee-d88340cce72a", "4directions picture D"},
      {"7eaa1f21-74ff-499e-9dc1-ac861d1182f6", "4directions picture DR"},
      {"0974f8a8-5bb6-4137-8629-154fc69848fa2", "4directions picture DR"},
      {"0974f8a8-5bb6-4137-8629-154fc69848fa3", "4directions picture LL"},
      {"0974f8a8-5bb6-4137-8629-154fc69848fa", "4directions hybrid RURRDR"},
      {"573ff926-cf4d-40b9-af82-9454ee9b2bf12", "3forwardTurns hybrid RDR"},
      {"573ff926-cf4d-40b9-af82-9454ee9b2bf1a", "4directions text LDDRRDDDR"},
      {"573ff926-cf4d-40b9-af82-9454ee9b2bf1", "3forwardTurns text RDR"},
      {"1602e1d1-e62d-4c49-a576-dcc6410faf28", "4directionsIndex text DDD"},
  };
  const Json course = Progression("prog", 3);
  EXPECT_TRUE(scripts.contains(course[0].at("subtopic_id"))) << "the help button shows the first entry";

  std::map<std::string, std::string> served;
  for (const Json& entry : course) {
    const Json set = Questions(entry.at("subtopic_id"));
    if (!set.at("tutorial")) continue;
    ASSERT_EQ(set.at("qList").size(), 1);
    const Json& variables = set["qList"][0].at("varVals");
    served[set["qList"][0].at("subtopicId")] = variables.at("typeOfCommands").get<std::string>() + " " +
                                               set["templates"][0].at("tag").get<std::string>() + " " +
                                               Solve(variables).value();
  }
  // Comparing whole maps also catches a tutorial that is missing or one too many.
  EXPECT_EQ(served, scripts);
}

}  // namespace
}  // namespace brenzo::backend
