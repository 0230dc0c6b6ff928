/*
 * Checks a question's stored texts and its drawn path, and builds a `Puzzle` from them or returns
 * the first reason for refusal. The later rules lean on these checks: `StartHeading` reads two
 * cells without looking, and the walk expects the goal to lie on the path. Bad obstacles are
 * dropped, while any other bad value refuses the question.
 */
#include "app/coding/rules/Puzzle.h"

#include <algorithm>

#include <QHash>

#include "engine/core/NumberText.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace {

// The goal is the last of the checkpoints, written "c,r".
constexpr int kGoalTextLength = 3;

std::optional<QPoint> ReadCell(const QString& text) {
  const std::optional<int> column = ParseInt(text.section(',', 0, 0));
  const std::optional<int> row = ParseInt(text.section(',', 1));
  if (!column || !row) return std::nullopt;
  return QPoint(*column, *row);
}

bool IsWalkable(const std::vector<QPoint>& path) {
  // A distance of exactly 1 rules out diagonal steps, gaps and a cell repeated straight after
  // itself.
  const auto apart = [](QPoint from, QPoint to) { return (to - from).manhattanLength() != 1; };
  return path.size() >= 2 && std::ranges::all_of(path, Puzzle::IsOnLargestGrid) &&
         std::ranges::adjacent_find(path, apart) == path.end();
}

}  // namespace

bool Puzzle::IsOnLargestGrid(QPoint cell) {
  return cell.x() >= 0 && cell.x() < kLargestSide && cell.y() >= 0 && cell.y() < kLargestSide;
}

// If a path crosses itself, the first visit to the cell is the one found.
std::optional<int> Puzzle::IndexOf(QPoint cell) const {
  const auto found = std::ranges::find(path, cell);
  if (found == path.end()) return std::nullopt;
  return static_cast<int>(found - path.begin());
}

int Puzzle::StartHeading() const {
  for (const int heading : {kQuarterTurn, 2 * kQuarterTurn, 3 * kQuarterTurn}) {
    if (path[0] + StepTowards(heading) == path[1]) return heading;
  }
  // Right is what remains when up, left and down do not fit. A path that begins (0,0), (0,1) has
  // already returned 270 above. Needs at least two cells.
  return 0;
}

std::variant<Puzzle, QString> ReadPuzzle(const Question& question, const std::vector<QPoint>& path) {
  static const QHash<QString, CommandSet> kSets{{"4directions", CommandSet::Directions},
                                                {"3forwardTurns", CommandSet::Turns},
                                                {"4directionsIndex", CommandSet::Repeat}};
  static const QHash<QString, CommandStyle> kStyles{
      {"picture", CommandStyle::Picture}, {"hybrid", CommandStyle::Hybrid}, {"text", CommandStyle::Text}};

  const QString setName = question.varVals.Value("typeOfCommands");
  if (!kSets.contains(setName)) return "its command set is unknown";
  if (!kStyles.contains(question.tag)) return "its style is unknown";
  if (!IsWalkable(path)) return "its path cannot be walked";
  Puzzle puzzle{.set = kSets[setName], .style = kStyles[question.tag], .path = path};

  const std::optional<int> turns = ParseInt(question.varVals.Value("turns"));
  // A missing or unreadable count becomes -1 and refuses the turning and repeat sets. The plain
  // directions pass, since their length limit does not use it.
  if (puzzle.set != CommandSet::Directions && turns.value_or(-1) < 0) return "its turns are not a count";
  puzzle.turns = turns.value_or(0);

  // From "0,0;2,3" the last three characters are "2,3". This needs one digit for each number,
  // which the largest grid's indices of 0 to 5 keep to.
  const std::optional<QPoint> goal = ReadCell(question.varVals.Value("cpcoords").right(kGoalTextLength));
  if (!goal || !puzzle.IndexOf(*goal)) return "its goal is not on the path";
  puzzle.goal = *goal;

  for (const QString& pair : question.varVals.Value("obstaclecoords").split(';')) {
    const std::optional<QPoint> cell = ReadCell(pair);
    // An obstacle on the path would block the only way to the goal, so such a cell is left out, as
    // is a pair that cannot be read.
    if (cell && !puzzle.IndexOf(*cell)) puzzle.obstacles.push_back(*cell);
  }
  return puzzle;
}

}  // namespace brenzo
