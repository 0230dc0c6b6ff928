/*
 * Follows the home screen from launch into a learning series or the host game, and checks the
 * requests, events and stored keys each path leaves behind. Several tests make one server reply
 * fail or name a withdrawn subtopic, then check that the chain recovers or hands back a usable
 * home screen. The last two count visits until the review prompt.
 */
#include "app/frame/BrenzoUI.h"
#include "app/frame/notices/FailNotice.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "sdk/core/records/Question.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tests/support/journey/MathSteps.h"

namespace brenzo {
namespace {

TEST_F(HomeJourney, AReturningFamilySeesItsChildAndAccount) {
  LaunchToHome({.email = "ann@example.com", .children = {{.nickname = "Mia"}}});
  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), "Mia");
  EXPECT_EQ(ui.Text("LoggedInText"), "Logged in as ann@example.com");
  WaitForEvent("HomeScreen_Reached");
  KeepShot(ui, "home-landing");

  // One drag in several small moves has to count as a single scroll.
  ui.Drag("KidsScroll", {{0.5, 0.5}, {0.48, 0.48}, {0.475, 0.475}, {0.47, 0.47}, {0.4, 0.4}});
  EXPECT_EQ(Count("Homescreen_scroll"), 1);
}

TEST_F(HomeJourney, TheHomeScreenComesUpWithoutRecommendationsOrAnIcon) {
  for (const char* route : {"/recommendation/game", "/files/pictures/*"}) {
    // Drops the previous route's fault, so that each is tested alone.
    server.ClearFaults();
    server.Fail(route, 500);
    // The number of requests so far makes a new address for each pass.
    SignIn({.email = std::to_string(RequestCount("*")) + "@example.com", .children = {{}}});
    Launch();
    // Only the missing reply is worth a word to the user.
    if (QString(route).contains("recommendation")) ui.Tap("InfoScreen/CloseButton", 40);
    ReachHome(ui);
    EXPECT_EQ(ui.Find<Picture>("CurrentGame").Source(), "Games/brenzobubbles");
  }
}

TEST_F(HomeJourney, TheLearningButtonEndsInAQuestionAndReturnsToTheHomeScreen) {
  LaunchToHome();
  for (int series = 1; series <= 2; ++series) {
    ui.Tap("HomePanel/LearningButton", 20);
    AnswerQuestion(ui);
    ui.Tap("EndPanel/YesButton");
    ui.WaitUntilTappable("HomePanel/LearningButton", 20);
    // The count runs on over both series, so each may fetch its question set only once.
    EXPECT_EQ(RequestCount(kQuestionSet), series);
  }
  EXPECT_TRUE(Home().IsLearningButtonCliked());
  EXPECT_TRUE(LearningUI().IsEnabled());
  EXPECT_TRUE(ui.IsShowing("MascotOldPos/Mascot"));
}

TEST_F(HomeJourney, ThePlayButtonHandsOverToTheHostGame) {
  LaunchToHome();
  // The tokens run out after the launch, so the hand-over has to cope with that on its way to the
  // game.
  server.ExpireAccessTokens();
  ui.Tap("HomePanel/PlayButton");
  WaitForEvent("InGameScreen_Reached");
  ui.WaitUntilGone("WorkingScreen");

  EXPECT_FALSE(ui.IsShowing("HomePanel"));
  EXPECT_FALSE(LearningUI().IsEnabled());
  EXPECT_FALSE(Home().IsLearningButtonCliked());
  EXPECT_EQ(LastBody("/question/progression")["grade"], 1);
  EXPECT_EQ(RequestCount(kQuestionSet), 1);
  EXPECT_EQ(RequestCount(kSubtopicChange), 0);
  EXPECT_EQ(RequestCount("/asset/bundle"), 2);
  EXPECT_EQ(RequestCount("/files/voices/*"), 1);
}

TEST_F(HomeJourney, APreschoolChildNeedsOnlyTheTracingProgress) {
  const auto family = LaunchToHome({.children = {{.subject = "preschool", .grade = 100}}});
  ui.Tap("HomePanel/PlayButton");
  WaitForEvent("InGameScreen_Reached");
  // The id travels as text here, while the player update sends it as a number.
  EXPECT_EQ(LastBody("/tracing/progression")["playerID"], QString::number(family.playerIds[0]));
  EXPECT_EQ(RequestCount("/player/subtopic") + RequestCount(kQuestionSet), 0);
}

TEST_F(HomeJourney, AnUnavailableSubtopicIsChangedToTheFirstOne) {
  LaunchToHome();
  // Just one read-back names the withdrawn subtopic; the question set must then be asked for with
  // the subtopic the change request sent.
  server.Replace(kSubtopicReadBack, {.body = R"({"Subtopic": "withdrawn"})"}, backend::kOnce);
  ui.Tap("HomePanel/PlayButton");
  WaitForEvent("InGameScreen_Reached");
  EXPECT_EQ(LastBody(kQuestionSet)["subtopic_id"], LastBody(kSubtopicChange)["subtopic_id"]);
}

TEST_F(HomeJourney, AChildMovedToTheFirstSubtopicBeginsAtItsFirstQuestion) {
  LaunchToHome();
  QStringList shown;
  // The first pass notes the question a new child gets and answers it. The second pass is moved to
  // the first subtopic and must show that same question again, not the one after it.
  for (const bool withdrawn : {false, true}) {
    if (withdrawn) server.Replace(kSubtopicReadBack, {.body = R"({"Subtopic": "withdrawn"})"}, backend::kOnce);
    ui.Tap("HomePanel/LearningButton", 20);
    ReachQuestion(ui);
    // Read before answering, while the question is still the current one.
    shown.append(BrenzoQuestionsBase::Instance()->CurrentQuestion->id);
    AnswerQuestion(ui);
    ui.Tap("EndPanel/YesButton");
    ui.WaitUntilTappable("HomePanel/LearningButton", 20);
  }
  EXPECT_EQ(RequestCount(kSubtopicChange), 1);
  EXPECT_EQ(shown[1], shown[0]);
}

TEST_F(HomeJourney, AChainThatCannotGoOnLeavesTheHomeScreenUsable) {
  const struct {
    const char* route;
    backend::Reply reply;
    // How many subtopic changes the case may request. The withdrawn reply stays in place even
    // after the change, so 1 means it is tried once and then given up, not repeated.
    int changes;
  } cases[] = {{kQuestionSet, {.status = 500}, 0},
               {"/question/progression", {.body = R"({"questionprogressionlist": []})"}, 0},
               {kSubtopicReadBack, {.body = R"({"Subtopic": "withdrawn"})"}, 1}};
  LaunchToHome();
  for (const auto& [route, reply, changes] : cases) {
    SCOPED_TRACE(route);
    server.ClearFaults();
    // Starts the count afresh, so that changes holds for this case alone.
    server.ClearRequests();
    server.Replace(route, reply);
    ui.Tap("HomePanel/LearningButton");
    ASSERT_TRUE(ui.Until([&] { return ui.ShowsText(kConnectionAdvice); }));
    ui.Tap("ErrorView/CloseButton");
    ui.WaitUntilTappable("HomePanel/LearningButton");
    EXPECT_EQ(RequestCount(kSubtopicChange), changes);
  }
}

TEST_F(HomeJourney, TheReviewIsAskedForOnceAfterEnoughVisits) {
  LaunchToHome();
  ui.Wait(2);
  // The launch was visit 1. Visits 2 to 4 ask for nothing, visit 5 asks, and 6 and 7 must leave
  // the count at 1.
  for (int visit = 2; visit <= 7; ++visit) {
    Home().UpdateScreen();
    ui.Wait(1.2);
    EXPECT_EQ(device.reviewsLaunched, visit < 5 ? 0 : 1) << "visit " << visit;
  }
  EXPECT_EQ(Prefs().GetString("ANDROID_REVIEW_DONE"), "DONE");
  // Updating the screen again does not report it as reached again.
  EXPECT_EQ(Count("HomeScreen_Reached"), 1);
}

TEST_F(HomeJourney, AReviewThatFailedIsNotRememberedAsDone) {
  // The launch raises 9 to 10, well past the fifth visit, so the review is due at once.
  EditStorage([] { Prefs().SetInt("ANDROID_SESSION_COUNT", 9); });
  device.reviewWorks = false;
  LaunchToHome();
  ui.Wait(2);
  EXPECT_EQ(Prefs().GetInt("ANDROID_SESSION_COUNT"), 10);
  // With the key unset, a later visit is not taken for one after a finished review.
  EXPECT_FALSE(Prefs().HasKey("ANDROID_REVIEW_DONE"));
}

}  // namespace
}  // namespace brenzo
