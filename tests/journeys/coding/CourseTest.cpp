#include <gmock/gmock.h>

#include "app/coding/CourseProgress.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "engine/storage/Preferences.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "tests/journeys/coding/CodingJourney.h"
#include "tests/support/journey/HomeSteps.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

class CourseJourney : public CodingJourney {
 protected:
  // From the first tutorial to the last puzzle of level 20, in a window `windowScale` times the usual size.
  void PlayCourse(double windowScale = 1) {
    LaunchAtLevel(1, true);
    if (windowScale != 1) ui.ScaleWindow(windowScale);
    for (int level = 1; level <= 20; ++level) {
      SCOPED_TRACE(level);
      const int puzzles = CourseProgress::TotalquestionCountForProgrammingLevel(level);
      BeginPack(puzzles);
      if (Questions().IsTutorial) {
        FollowHand(ui);
        ++tutorials;
      }
      for (int puzzle = 0; puzzle < puzzles; ++puzzle) {
        ReachPuzzle(ui);
        ASSERT_EQ(Sdk().GetCurrentPlayerLevel(), level);
        Enter(ShortestProgram());
        if (puzzle == 0) KeepShot(ui, QString("coding-level-%1").arg(level));
        Win({});
      }
      if (level == 20) break;
      ui.Tap("ProgEndPanel/YesButton");
      ASSERT_THAT(std::exchange(paid, {}), ElementsAre(QString("pack %1").arg(2 * puzzles)));
    }
  }

  int tutorials = 0;
};

// Every puzzle that the backend serves, in all command sets and styles, and the nine tutorials.
TEST_F(CourseJourney, TheWholeCourseCanBePlayedToItsCompletionPanel) {
  ASSERT_NO_FATAL_FAILURE(PlayCourse());
  EXPECT_EQ(tutorials, 9);
  ui.Wait(1);
  KeepShot(ui, "coding-completed");
  ui.Tap("CompletionPanel/DoneButton");

  server.ClearRequests();
  Prefs().SetInt("COM_FREQ", 99);
  ui.Tap("LevelMap/Level1");
  ui.Tap("StartPanel/YesButton");
  ui.Tap("CompletionPanel/DoneButton");
  ui.WaitFor("LevelScreen");
  EXPECT_THAT(paid, ElementsAre("compulsoryQuestions 0"));
  EXPECT_EQ(RequestCount(kSubtopicChange), 0);
}

// The hand of each tutorial, and the one close button, also fit the other orientation, on a larger screen.
TEST_F(CourseJourney, TheWholeCourseCanBePlayedTurnedTheOtherWay) {
  settings["IsPortraitMode"] = !settings["IsPortraitMode"].toBool();
  ASSERT_NO_FATAL_FAILURE(PlayCourse(2));
  EXPECT_EQ(tutorials, 9);
}

// After a used-up subtopic, the new level is fetched behind the frozen overlay, and that fetch may need a new log-in.
// A series that the host begins meanwhile must take the overlay down, though the fetch's reply belongs to the series
// before, and no freeze may outlast those who held it.
TEST_F(CodingJourney, ASeriesBegunWhileTheLevelIsFetchedGetsTheScreenBack) {
  LaunchAtLevel(3);
  int playedAtLevel = 0;
  for (const bool logInAgain : {false, true}) {
    SCOPED_TRACE(logInAgain);
    const int puzzles =
        CourseProgress::TotalquestionCountForProgrammingLevel(Sdk().GetCurrentPlayerLevel()) - playedAtLevel;
    BeginPack(puzzles);
    for (int puzzle = 0; puzzle < puzzles; ++puzzle) SolvePuzzle(ui);
    ui.Tap("ProgEndPanel/YesButton");

    server.Delay("GET /v1/player");
    Rewards().StartShopQuestions("pack", 1, 2);
    ASSERT_TRUE(ui.Until([&] { return server.HeldCount() == 1; }));
    if (logInAgain) {
      server.ExpireAccessTokens();
      server.ExpireRefreshTokens();
      server.Delay("POST /login");
      server.Release("GET /v1/player");
      ui.Tap("PopUp/ButtonOne");
      ASSERT_TRUE(ui.Until([&] { return server.HeldCount() == 1; }));
    }
    ui.Wait(0.5);
    EXPECT_TRUE(WorkingScreen().GetToggleStatus());

    BeginPack(1);
    EXPECT_FALSE(WorkingScreen().GetToggleStatus());
    server.ClearFaults();
    ui.Wait(1);
    EXPECT_FALSE(WorkingScreen().FreezeScreen);
    SolvePuzzle(ui);
    ui.Tap("ProgEndPanel/YesButton");
    playedAtLevel = 1;
  }
  EXPECT_EQ(paid.count("pack 2"), 2);
}

// A solved puzzle's answer meets an expired log-in, and the renewal fails too, so the pop-up asks for a new log-in
// while the next puzzle is being fetched behind the overlay. The puzzle comes during that log-in, and the overlay
// must then go with it.
TEST_F(CodingJourney, APuzzleThatComesDuringALogInAgainTakesTheOverlayDown) {
  LaunchAtLevel(3);
  BeginPack(3);
  server.ExpireAccessTokens();
  server.Fail("/refresh/token", 500, backend::kOnce);
  server.Delay("POST /login");
  SolvePuzzle(ui);
  ui.WaitFor("PopUp");
  ASSERT_TRUE(ui.Until([] { return WorkingScreen().GetToggleStatus(); }));
  ui.Tap("PopUp/ButtonOne");
  ASSERT_TRUE(ui.Until([&] { return server.HeldCount() == 1; }));
  ui.Wait(1);
  ASSERT_TRUE(ui.IsShowing("movechar"));
  server.Release("POST /login");
  ui.Wait(1);
  EXPECT_FALSE(WorkingScreen().GetToggleStatus());
  ReachPuzzle(ui);
  EXPECT_EQ(RequestCount(kSolution), 2);
}

TEST_F(CodingJourney, ATutorialCountsAsNoAnswer) {
  LaunchAtLevel(1, true);
  BeginPack(1);
  SolvePuzzle(ui);
  ui.Tap("ProgEndPanel/YesButton");
  EXPECT_EQ(RequestCount(kSolution), 1);
  EXPECT_THAT(paid, ElementsAre("pack 2"));
}

TEST_F(CodingJourney, TheTutorialButtonReturnsToTheSamePuzzleAndPlace) {
  LaunchAtLevel(17);
  BeginPack(5);
  QStringList seen{Questions().CurrentQuestion->id};
  SolvePuzzle(ui);
  ReachPuzzle(ui);
  seen.append(Questions().CurrentQuestion->id);
  // The counts that the picker gave belong to the puzzle before.
  for (const Command command : CommandsOf(CommandSet::Repeat))
    EXPECT_EQ(ui.Find("CommandButtonsPanel/" + NameOf(command)).Get("lastCount").toString(), "")
        << NameOf(command).toStdString();
  ui.Tap("CommandButtonsPanel/up");
  KeepShot(ui, "coding-picker");
  ui.Tap("IndexPanel/DeleteChoice");
  Enter({ShortestProgram().front()});
  Play();
  TryAgain();

  for (const bool toItsEnd : {true, false}) {
    ui.Tap("TutorialButton");
    ui.WaitFor("TutorialHand");
    toItsEnd ? FollowHand(ui) : ui.Tap("TutorialButton");
    ReachPuzzle(ui);
    EXPECT_EQ(Questions().CurrentQuestion->id, seen.last());
    EXPECT_EQ(LastBody(kSubtopicChange)["subtopic_id"], "coding-level-17");
    EXPECT_EQ(LivesLeft(), 2);
  }
  SolvePuzzle(ui);
  ReachPuzzle(ui);
  EXPECT_FALSE(seen.contains(Questions().CurrentQuestion->id));
  EXPECT_EQ(LivesLeft(), 3);
}

TEST_F(CodingJourney, QuittingDuringAHelpTutorialKeepsThePlace) {
  LaunchAtLevel(6);
  BeginPack(1);
  ui.Tap("TutorialButton");
  ui.WaitFor("TutorialHand");

  for (const int changesBack : {1, 0}) {
    Quit();
    server.ClearRequests();
    Launch();
    ReachHome(ui);
    EnterGame();
    BeginPack(1);
    EXPECT_EQ(Questions().CurrentQuestion->subtopicId, "coding-level-6");
    EXPECT_EQ(Sdk().GetCurrentPlayerLevel(), 6);
    EXPECT_EQ(RequestCount(kSubtopicChange), changesBack);
  }
}

TEST_F(CodingJourney, AnExpiredTokenIsRenewedAndEachRequestRepeatedOnce) {
  LaunchAtLevel(6);
  BeginPack(3);
  const QString puzzle = Questions().CurrentQuestion->id;
  for (const char* route : {kSubtopicChange, kSubtopicReadBack, kQuestionSet}) {
    SCOPED_TRACE(route);
    server.ClearRequests();
    server.Fail(route, 401, backend::kOnce);
    ui.Tap("TutorialButton");
    ui.WaitFor("TutorialHand");
    EXPECT_EQ(RequestCount(route), 2);
    ui.Tap("TutorialButton");
    ReachPuzzle(ui);
  }

  // A second 401 is an ordinary failure, which the child does not notice.
  server.Fail(kSolution, 401);
  SolvePuzzle(ui);
  ReachPuzzle(ui);
  EXPECT_EQ(RequestCount(kSolution), 2);
  EXPECT_EQ(LastBody(kSolution)["question_id"], puzzle);
  EXPECT_EQ(LastBody(kSolution)["answer"], 1);
}

TEST_F(CodingJourney, AFailedTutorialRequestKeepsThePuzzleAndThePlace) {
  LaunchAtLevel(6);
  BeginPack(3);
  const QString puzzle = Questions().CurrentQuestion->id;
  server.Fail(kQuestionSet, 500, backend::kOnce);
  ui.Tap("TutorialButton");
  ui.Tap("PopUp/ButtonOne");
  EXPECT_EQ(LastBody(kSubtopicChange)["subtopic_id"], "coding-level-6");
  ui.WaitUntilTappable("InfoPanel/CancelButton");
  SolvePuzzle(ui);
  ReachPuzzle(ui);
  EXPECT_EQ(LastBody(kSolution)["question_id"], puzzle);
  EXPECT_NE(Questions().CurrentQuestion->id, puzzle);
}

}  // namespace
}  // namespace brenzo
