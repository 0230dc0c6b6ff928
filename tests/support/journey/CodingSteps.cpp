/*
 * Plays coding puzzles through the Driver as a child would, except that the solution is worked out
 * from the app's own puzzle data. SolvePuzzle joins the steps: it waits for the puzzle, taps
 * through any tutorials where the hand points, then enters the program and runs it. The puzzle is
 * read afresh at each call, so the screen must already show the one that is meant.
 */
#include "tests/support/journey/CodingSteps.h"

#include <algorithm>

#include "app/coding/rules/Walk.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/BrenzoVisualHintManager.h"
#include "sdk/core/records/Question.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

constexpr int kMostTutorialsInARow = 3;
constexpr char kPlayButton[] = "CommandPanel/PlayButton";

QRectF RectangleOf(const Driver& ui, const QString& path) {
  const std::vector<ControlInfo> tree = ui.Tree();
  return std::ranges::find(tree, ui.Find(path), &ControlInfo::node)->rectangle;
}

}  // namespace

void ReachPuzzle(Driver& ui) {
  ui.WaitFor("movechar");
  ui.WaitUntilTappable("TutorialButton");
}

Puzzle CurrentPuzzle() {
  const Question& question = *BrenzoQuestionsBase::Instance()->CurrentQuestion;
  // Throws std::bad_variant_access when the question does not read as a Puzzle.
  return std::get<Puzzle>(ReadPuzzle(question, BrenzoVisualHintManager::PathGrid()->path));
}

// Follows the path cell by cell and takes the first command that leads from one to the next. In
// the Repeat set, two steps ahead, a turn and one more step ahead give three lines: Forward with
// its count raised once, the turn, and Forward with its count raised once.
ProgramLines ShortestProgram() {
  const Puzzle puzzle = CurrentPuzzle();
  ProgramLines lines;
  int heading = puzzle.StartHeading();
  for (std::size_t index = 1; index < puzzle.path.size(); ++index) {
    const auto leadsOn = [&](Command command) {
      return puzzle.path[index - 1] + StepTowards(HeadingAfter(command, heading)) == puzzle.path[index];
    };
    const std::vector<Command> commands = CommandsOf(puzzle.set);
    // Relies on each cell being one step from the last by some command of the set.
    const Command command = *std::ranges::find_if(commands, leadsOn);
    heading = HeadingAfter(command, heading);
    if (puzzle.set == CommandSet::Repeat && !lines.empty() && lines.back().command == command) {
      ++lines.back().count;
    } else {
      lines.push_back({command});
    }
    // A turn only changes the heading, so the step itself needs a Forward, which later steps ahead
    // can then add to.
    if (IsTurn(command)) lines.push_back({Command::Forward});
  }
  return lines;
}

void EnterProgram(Driver& ui, const ProgramLines& lines) {
  for (const auto& [command, count] : lines) {
    ui.Tap("CommandButtonsPanel/" + NameOf(command));
    // Looked for after the command's tap, so that command sets with and without counts share this
    // loop.
    if (ui.IsShowing("IndexPanel")) ui.Tap(QString("IndexPanel/Count%1").arg(count));
  }
}

void FollowHand(Driver& ui) {
  constexpr int kMostTaps = 12;
  for (int tap = 0; tap < kMostTaps; ++tap) {
    const bool isLast = ui.IsShowing("TutorialPanel");
    ui.Wait(1);
    if (isLast || tap == 1) KeepShot(ui, isLast ? "coding-tutorial-done" : "coding-tutorial");
    // The tutorial's own close button is the one way out, and the hand stays whole in view.
    if (ui.IsShowing("InfoPanel/CancelButton")) throw DriverError("The tutorial shows a second close button");
    const QRectF hand = RectangleOf(ui, "TutorialHand");
    if (!ui.WindowArea().contains(hand))
      throw DriverError(QString("The hand at %1, %2 to %3, %4 leaves the window")
                            .arg(hand.left())
                            .arg(hand.top())
                            .arg(hand.right())
                            .arg(hand.bottom()));
    const QPointF fingertip = RectangleOf(ui, "TutorialHand/Fingertip").center();
    // Worked out before the tap, which may change the screen. After a tap that starts the run, the
    // closing panel must be awaited, or the next round would look for it too early.
    const bool startsRun = !isLast && RectangleOf(ui, kPlayButton).contains(fingertip);
    ui.TapAt(fingertip);
    if (isLast) return ui.WaitUntilGone("TutorialPanel");
    if (startsRun) ui.WaitFor("TutorialPanel");
  }
  throw DriverError("The hand does not lead to the tutorial's end");
}

void SolvePuzzle(Driver& ui) {
  ReachPuzzle(ui);
  for (int tutorials = 0; BrenzoQuestionsBase::Instance()->IsTutorial; ++tutorials) {
    // Three tutorials in a row are followed; a fourth throws.
    if (tutorials == kMostTutorialsInARow) throw DriverError("no puzzle follows the tutorials");
    FollowHand(ui);
    // The old puzzle has to go first, or ReachPuzzle could be satisfied by it and IsTutorial read
    // too soon.
    ui.WaitUntilGone("movechar");
    ReachPuzzle(ui);
  }
  EnterProgram(ui, ShortestProgram());
  ui.Tap(kPlayButton);
  ui.WaitUntilGone("movechar");
}

}  // namespace brenzo
