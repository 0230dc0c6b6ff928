#include <gtest/gtest.h>

#include "app/coding/rules/Walk.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace {

using enum Command;
using enum CommandSet;

Puzzle Corner(CommandSet set) {
  return {.set = set, .path = {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, .goal = {2, 1}, .turns = 1};
}

TEST(CodingRules, ARunHasOneOutcome) {
  const struct {
    CommandSet set;
    ProgramLines lines;
    Outcome outcome;
    int pathIndex;
    int wallHeading = 0;
  } cases[] = {
      {Directions, {{Right}, {Right}, {Down}}, Outcome::Win, 3},
      {Directions, {{Right}, {Left}, {Right}, {Right}, {Down}}, Outcome::Win, 3},
      {Directions, {{Right}, {Right}, {Left}, {Left}}, Outcome::Short, 0},
      {Directions, {{Right}, {Right}, {Down}, {Up}}, Outcome::Short, 2},
      {Directions, {{Right}, {Right}, {Down}, {Left}}, Outcome::Wall, 3, 180},
      {Directions, {{Up}, {Down}}, Outcome::Wall, 0, 90},
      {Turns, {{Forward}, {Forward}, {TurnRight}, {Forward}, {TurnLeft}}, Outcome::Win, 3},
      {Turns, {{Forward}, {TurnRight}, {Forward}}, Outcome::Wall, 1, 270},
      {Repeat, {{Right, 2}, {Down, 4}, {Up, 1}}, Outcome::Win, 3},
      {Repeat, {{Right, 3}}, Outcome::Wall, 2},
  };
  for (int row = 0; const auto& [set, lines, outcome, pathIndex, wallHeading] : cases) {
    SCOPED_TRACE(row++);
    const RunResult run = RunProgram(Corner(set), lines);
    EXPECT_EQ(run.outcome, outcome);
    EXPECT_EQ(run.pathIndex, pathIndex);
    EXPECT_EQ(run.wallHeading, wallHeading);
  }
}

TEST(CodingRules, EachSetHasItsLengthLimit) {
  const std::tuple<CommandSet, Command, int> cases[] = {
      {Directions, Right, 5}, {Turns, Forward, 5}, {Turns, TurnLeft, 6}, {Repeat, Right, 3}};
  for (const auto& [set, command, limit] : cases) {
    EXPECT_FALSE(IsFull(Corner(set), ProgramLines(limit - 1, {command})));
    EXPECT_TRUE(IsFull(Corner(set), ProgramLines(limit, {command})));
  }
}

TEST(CodingRules, ThePreviewEndsOffTheGridAndTellsLessAtHigherLevels) {
  const std::vector<WalkStep> steps = Walk(Corner(Directions), {{Right}, {Up}, {Down}});
  ASSERT_EQ(steps.size(), 2);
  EXPECT_EQ(LookOfArrow(steps[0], false, 3), ArrowLook::Dark);
  EXPECT_EQ(LookOfArrow(steps[0], true, 3), ArrowLook::Green);
  EXPECT_EQ(LookOfArrow(steps[1], true, 6), ArrowLook::Red);
  EXPECT_EQ(LookOfArrow(steps[1], true, 9), ArrowLook::Dark);
  EXPECT_EQ(LookOfArrow(steps[1], true, 13), ArrowLook::Hidden);
}

TEST(CodingRules, APuzzleThatCannotBePlayedIsRefused) {
  const auto read = [](const QString& key, const QString& value, const std::vector<QPoint>& path) {
    Question question;
    question.tag = "text";
    question.varVals.Set("typeOfCommands", "3forwardTurns");
    question.varVals.Set("turns", "1");
    question.varVals.Set("cpcoords", "1,0;2,1");
    question.varVals.Set(key, value);
    return ReadPuzzle(question, path);
  };
  const std::vector<QPoint> path = Corner(Turns).path;
  EXPECT_EQ(std::get<Puzzle>(read("obstaclecoords", "x;1,1;3", path)).obstacles, std::vector{QPoint(1, 1)});

  const std::pair<QString, QString> faults[] = {
      {"typeOfCommands", "5ways"}, {"turns", "few"}, {"cpcoords", ""}, {"cpcoords", "9,9"}};
  for (const auto& [key, value] : faults) EXPECT_TRUE(std::holds_alternative<QString>(read(key, value, path)));
  EXPECT_TRUE(std::holds_alternative<QString>(read("turns", "1", {{2, 1}})));
  EXPECT_TRUE(std::holds_alternative<QString>(read("turns", "1", {{0, 0}, {2, 1}})));
}

}  // namespace
}  // namespace brenzo
