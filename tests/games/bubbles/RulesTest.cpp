/*
 * Tries the rules of the bubble game directly on boards, flights and rounds, without its screens.
 * Small boards written as text fix what a shot must hit, pop or drop. The last test plays whole
 * levels with the fair player's choice of angle.
 */
#include "engine/core/Random.h"
#include "tests/games/bubbles/Player.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo::bubbles {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using BubbleRules = SceneTest;

TEST_F(BubbleRules, ThreeOfAColourPopAndWhatHungFromThemDrops) {
  // Cells are {column, row}. Spaces are skipped and a dot is an empty cell, so the g is at {1, 2}.
  Board board({"r . . . b", " r . . . b", ". g y"});
  EXPECT_TRUE(board.Attach({1, 0}, Colour::Sky).popped.empty());
  EXPECT_TRUE(board.Attach({2, 0}, Colour::Sky).popped.empty()) << "two are no group";

  const Impact impact = board.Attach({0, 2}, Colour::Berry);
  // The order counts here: the group is listed outwards from the bubble that landed.
  EXPECT_THAT(impact.popped, ElementsAre(Cell{0, 2}, Cell{0, 1}, Cell{0, 0}));
  EXPECT_THAT(impact.dropped, UnorderedElementsAre(Cell{1, 2}, Cell{2, 2}));
  EXPECT_THAT(board.Bubbles(), ElementsAre(Cell{1, 0}, Cell{2, 0}, Cell{4, 0}, Cell{4, 1}));
}

TEST_F(BubbleRules, ShotsBounceOffTheWallsAndStickWhereTheyHit) {
  EXPECT_EQ(Trace(Board(), 0).landing, (Cell{4, 0}));
  EXPECT_EQ(Trace(Board(), 45).landing, (Cell{1, 0})) << "4 to the right wall, then 6.9 back";
  EXPECT_EQ(Trace(Board(), -45).landing, (Cell{7, 0}));
  EXPECT_EQ(Trace(Board({"rrrrrrrrr", "rrrrrrrr"}), 0).landing, (Cell{4, 2}));
  EXPECT_EQ(Trace(Board(QStringList(Board::kRows, "rrrrrrrrr")), 0).landing, std::nullopt);

  // Upwards is negative, so the first point lies just above the launcher and its angle of about 89
  // degrees is held to the widest; the second lies below it and gives none.
  EXPECT_EQ(AngleTowards(kLauncher + QPointF(9, -0.1)), kWidestAngle);
  EXPECT_EQ(AngleTowards(kLauncher + QPointF(1, 0.1)), std::nullopt);
}

TEST_F(BubbleRules, ARoundEndsWithTheBoardOrTheShots) {
  Round round({.shots = 1, .board = Board({". . . . g"})});
  EXPECT_EQ(round.Loaded(), Colour::Leaf) << "only colours that are on the board";
  EXPECT_TRUE(round.Shoot(0));
  EXPECT_EQ(round.GetState(), Round::State::OutOfShots);
  EXPECT_FALSE(round.Shoot(0));

  // The first shot made a pair of greens, so one more completes the group and clears the board.
  round.AddShots(1);
  round.Shoot(0);
  EXPECT_EQ(round.GetState(), Round::State::Won);
  EXPECT_EQ(round.Stars(), 1);

  Round quick({.shots = 5, .board = Board({". . . . g g"})});
  quick.Shoot(0);
  EXPECT_EQ(quick.Stars(), 3);
}

TEST_F(BubbleRules, AFairPlayerUsuallyWinsEveryLevel) {
  constexpr int kTries = 3;
  const std::vector<Level> levels = ReadLevels();
  ASSERT_FALSE(levels.empty());
  Random::Seed(1);
  for (int number = 1; const Level& level : levels) {
    int wins = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      Round round(level);
      ASSERT_EQ(round.GetState(), Round::State::Playing);
      while (round.GetState() == Round::State::Playing) round.Shoot(BestAngle(round));
      wins += round.GetState() == Round::State::Won;
    }
    // With three tries the half rounds down to 1, so a level needs two wins.
    EXPECT_GT(wins, kTries / 2) << "level " << number;
    ++number;
  }
}

}  // namespace
}  // namespace brenzo::bubbles
