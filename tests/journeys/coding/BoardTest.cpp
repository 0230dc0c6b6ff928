/*
 * Plays coding puzzles on the running screen and checks how programs are edited, how runs fail,
 * which answers reach the backend and which coins are paid. Each test launches at a level and then
 * starts a pack or series itself, or is given one by tapping a level. The steps come from the
 * CodingJourney fixture. Results are read from the scene, from the requests that the test server
 * recorded, and from `paid`, which the fixture fills at each reward event.
 */
#include <QJsonDocument>
#include <gmock/gmock.h>

#include "app/coding/BrenzoRewardSystemProg.h"
#include "app/frame/BrenzoUI.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/BrenzoVisualHintManager.h"
#include "engine/core/Loop.h"
#include "engine/storage/Preferences.h"
#include "tests/journeys/coding/CodingJourney.h"

namespace brenzo {
namespace {

using enum Command;
using testing::ElementsAre;
using testing::IsEmpty;

Node Tile(QPoint cell) { return BrenzoVisualHintManager::PathGrid()->CellAt(cell); }

TEST_F(CodingJourney, LinesAreAddedInsertedAndDeletedUpToTheLimit) {
  LaunchAtLevel(6);
  BeginPack(2);
  EXPECT_FALSE(ui.Find("CommandPanel/PlayButton").IsInteractable());
  KeepShot(ui, "coding-empty");
  const Puzzle puzzle = CurrentPuzzle();
  const ProgramLine first = ShortestProgram().front();
  const QString arrowPath = "VisualHintPanel/" + NameOf(first.command);
  Enter({first});
  const Node arrow = ui.Find(arrowPath);
  // The mean of the arrow's places over the first two tiles is the middle of the border between
  // them, whichever way the path sets out.
  const QPointF border = (arrow.PositionOver(Tile(puzzle.path[0])) + arrow.PositionOver(Tile(puzzle.path[1]))) / 2;
  EXPECT_LT((arrow.Position() - border).manhattanLength(), 1);
  ui.Tap("ProgDeleteButton");
  EXPECT_FALSE(ui.IsShowing(arrowPath));

  Enter({{Right}, {Down}});
  const QQuickItem* firstLine = ui.Find("Line1").Item();
  ui.Tap("Line1");
  // Each new line goes in after the selected one and the next follows it: MoveUp lands after
  // Line1, MoveLeft after MoveUp, and MoveDown is pushed to the end.
  Enter({{Up}, {Left}});
  EXPECT_THAT(Lines(), ElementsAre("MoveRight();", "MoveUp();", "MoveLeft();", "MoveDown();"));
  // An edit remakes no line before it.
  EXPECT_EQ(ui.Find("Line1").Item(), firstLine);
  KeepShot(ui, "coding-editing");
  ui.Tap("Line2");
  // The first tap removes the selected MoveUp. The second takes the last line, MoveDown, and not
  // MoveLeft, which has moved up into second place.
  ui.Tap("ProgDeleteButton");
  ui.Tap("ProgDeleteButton");
  EXPECT_THAT(Lines(), ElementsAre("MoveRight();", "MoveLeft();"));

  // Two lines are left, so this tries for two more than the path has cells, and the list stops at
  // one more. With a path of 5 cells, 7 are tried and 6 stay.
  Enter(ProgramLines(puzzle.path.size(), {Down}));
  EXPECT_EQ(Lines().size(), puzzle.path.size() + 1);
  EXPECT_FALSE(ui.Find("CommandPanel/PlayButton").IsInteractable());
  EXPECT_FALSE(ui.Find("CommandButtonsPanel/down").IsInteractable());
  KeepShot(ui, "coding-full");
  // The list now scrolls, and its bar keeps beside the lines, off their ends.
  const QRectF bar = ui.Area("ConsoleView/Scroll/DownIndicator");
  for (const QString& line : {QString("Line1"), QString("Line4"), QString("Line%1").arg(Lines().size())}) {
    EXPECT_LE(ui.Area(line).right(), bar.left()) << line.toStdString();
  }
  ui.Tap("RefreshButton");
  EXPECT_THAT(Lines(), IsEmpty());

  // A selection does not outlast its puzzle.
  Enter(ShortestProgram());
  ui.Tap("Line3");
  Win({});
  ReachPuzzle(ui);
  Enter({{Up}});
  EXPECT_THAT(Lines(), ElementsAre("MoveUp();"));
}

// Until the first line, a puzzle with turns blinks its start arrow, on the ambient frames; under a dialog it stands
// still.
TEST_F(CodingJourney, TheStartArrowBlinksAtTheAmbientPaceAndNotUnderADialog) {
  LaunchAtLevel(10);
  BeginPack(1);
  int blinks = 0;
  ui.Find("VisualHintPanel/direction/Image").On("lookChanged", &listener, [&blinks] { ++blinks; });
  ui.Wait(1);
  EXPECT_NEAR(blinks, 5, 1);
  {
    // The hold ends with this block. The count is still zero then, so the last check sees only
    // blinks made after the release.
    const Loop::Hold covered = MainLoop().HoldAmbientMotionStill();
    blinks = 0;
    ui.Wait(1);
    EXPECT_EQ(blinks, 0);
  }
  ui.Wait(1);
  EXPECT_NEAR(blinks, 5, 1);
}

TEST_F(CodingJourney, AWallAndAShortStopEachCostALife) {
  LaunchAtLevel(4);
  BeginPack(1);
  const Puzzle puzzle = CurrentPuzzle();
  const ProgramLine first = ShortestProgram().front();
  // One step leads from path[0] to path[1] and ends there, short of the goal. The tile that should
  // have come next, path[2], then shrinks as a hint, while the one reached keeps its size.
  Enter({first});
  Play();
  AwaitLostLife();
  EXPECT_EQ(LivesLeft(), 2);
  EXPECT_FALSE(ui.IsShowing("HittingAWall"));
  EXPECT_TRUE(ui.Until([&] { return Tile(puzzle.path[2]).Scale().x() < 0.95; }));
  EXPECT_EQ(Tile(puzzle.path[1]).Scale().x(), 1);
  KeepShot(ui, "coding-short");
  TryAgain();

  // A failed run leaves its program in place, so these lines follow the one already there and
  // carry the walk straight on into a wall.
  Enter(ProgramLines(4, first));
  Play();
  ui.WaitFor("HittingAWall");
  EXPECT_EQ(ui.Find("HittingAWall").Rotation(), puzzle.StartHeading());
  KeepShot(ui, "coding-wall");
  TryAgain();
  EXPECT_EQ(LivesLeft(), 1);
  // Two lost lives send no answer; one goes out only for a third failure or a win.
  EXPECT_EQ(RequestCount(kSolution), 0);

  ui.Tap("RefreshButton");
  SolvePuzzle(ui);
  ui.Tap("ProgEndPanel/YesButton");
  EXPECT_THAT(paid, ElementsAre("pack 2"));
}

TEST_F(CodingJourney, TheThirdFailureSendsOneWrongAnswer) {
  LaunchAtLevel(3);
  BeginPack(1);
  EXPECT_FALSE(ui.IsShowing("ProgDeleteButton"));
  // Read before the failures, as CurrentQuestion is a different puzzle by the time the answer is
  // checked.
  const QString failed = Questions().CurrentQuestion->id;
  FailThreeTimes();
  KeepShot(ui, "coding-retry");
  ui.Tap("ProgEndPanel/YesButton");
  ui.WaitUntilGone("movechar");
  ReachPuzzle(ui);
  EXPECT_EQ(RequestCount(kSolution), 1);
  EXPECT_EQ(LastBody(kSolution)["answer"], 0);
  EXPECT_EQ(LastBody(kSolution)["question_id"], failed);
  EXPECT_EQ(LivesLeft(), 3);

  // A fourth run may still win, and is collected once.
  FailThreeTimes();
  // Continue keeps the failed puzzle, where YesButton above went on to another.
  ui.Tap("ProgEndPanel/Continue");
  ui.Tap("RefreshButton");
  SolvePuzzle(ui);
  ui.Wait(1);
  KeepShot(ui, "coding-end");
  ui.Tap("ProgEndPanel/YesButton");
  // One answer for the first puzzle's failure, then one for the second's failure and one for its
  // win.
  EXPECT_EQ(RequestCount(kSolution), 3);
  EXPECT_THAT(paid, ElementsAre("pack 2"));
}

TEST_F(CodingJourney, TheFailedRunsAnswerReachesTheBackendBeforeTheSolvedOne) {
  LaunchAtLevel(3);
  BeginPack(1);
  FailThreeTimes();
  ui.Tap("ProgEndPanel/Continue");
  ui.Tap("RefreshButton");
  // Both answers leave in the frame in which the puzzle is solved.
  server.Delay(kSolution, backend::kOnce);
  SolvePuzzle(ui);
  ASSERT_TRUE(server.WaitUntilHeld());
  // Time enough for the second answer to leave, if it did not wait for the held one's reply.
  ui.Wait(2);
  EXPECT_EQ(RequestCount(kSolution), 1) << "the second answer left before the first had its reply";

  server.Release(kSolution);
  EXPECT_TRUE(ui.Until([&] { return RequestCount(kSolution) == 2; }));
  QList<int> answers;
  for (const backend::RecordedRequest& request : server.Requests(kSolution))
    answers.append(QJsonDocument::fromJson(QByteArray::fromStdString(request.body))["answer"].toInt());
  // In order of arrival: 0 for the failed runs, then 1 for the solution.
  EXPECT_EQ(answers, (QList<int>{0, 1}));
  ui.Tap("ProgEndPanel/YesButton");
  EXPECT_THAT(paid, ElementsAre("pack 2"));
}

TEST_F(CodingJourney, LeavingAReviveSeriesPaysNothingNowOrLater) {
  LaunchAtLevel(3);
  Rewards().StartReviveQuestions("revive", 10, 0, 5);
  ui.Tap("StartPanel/YesButton");
  ReachPuzzle(ui);
  SolvePuzzle(ui);
  ReachPuzzle(ui);
  ui.Tap("InfoPanel/CancelButton");
  // Closing the cancel panel goes on with the series; only GiveUpButton ends it.
  ui.Tap("CancelPanel/CloseButton");
  EXPECT_TRUE(LearningUI().IsEnabled());
  ui.Tap("InfoPanel/CancelButton");
  ui.Tap("CancelPanel/GiveUpButton");
  ui.WaitUntilTappable("LevelMap/Level1");
  EXPECT_FALSE(LearningUI().IsEnabled());
  EXPECT_EQ(Count("GiveUpCodingBtn_Clk"), 1);

  // A resumed pack pays its whole price, and no more.
  Prefs().SetInt("BrenzoReward-pack", 3);
  BeginPack(4);
  SolvePuzzle(ui);
  ui.Tap("ProgEndPanel/YesButton");
  EXPECT_THAT(paid, ElementsAre("pack 8"));
}

TEST_F(CodingJourney, ACancelledSeriesGivesTheScreenBackUnpaid) {
  LaunchAtLevel(3);
  Rewards().StartReviveQuestions("revive", 10, 0, 5);
  ui.Tap("StartPanel/YesButton");
  SolvePuzzle(ui);
  ReachPuzzle(ui);
  // static_cast checks nothing at run time, so the instance must really be a
  // BrenzoRewardSystemProg here.
  static_cast<BrenzoRewardSystemProg&>(Rewards()).CancelQuestions();
  ui.WaitUntilTappable("LevelMap/Level1");
  EXPECT_FALSE(LearningUI().IsEnabled());
  EXPECT_EQ(Count("CancelBtnFromReviveScreen"), 1);

  BeginPack(1);
  SolvePuzzle(ui);
  ui.Tap("ProgEndPanel/YesButton");
  // The list holds every payment since the launch, so a late one for the cancelled series would
  // show up here.
  EXPECT_THAT(paid, ElementsAre("pack 2"));
}

TEST_F(CodingJourney, ACompulsorySeriesWithoutAPlayablePuzzleLetsTheChildGo) {
  server.SetConfig("CompulsoryFrequency", 1);
  server.Replace(kQuestionSet, {.body = R"({"templates": [{"tag": "picture"}], "qList": [{"id": 1, "topic": ".."}]})"});
  LaunchAtLevel(3);
  Prefs().SetInt("COM_FREQ", 99);
  ui.Tap("LevelMap/Level1");
  ui.Tap("StartPanel/YesButton");
  EXPECT_TRUE(ui.Until([&] { return !paid.isEmpty(); }, 60));
  // The series still reports its end, with zero coins, and so the game is not left waiting for it.
  EXPECT_THAT(paid, ElementsAre("compulsoryQuestions 0"));
  EXPECT_TRUE(log.Contains("is skipped"));
}

}  // namespace
}  // namespace brenzo
