/*
 * Plays math questions through the UI and checks when the game moves on to the next subtopic, what
 * is submitted and paid, and what happens to sets that hold broken questions or none. Sum and
 * SetOf build the backend's replies. The order of setup matters: configuration and replaced sets
 * come before the launch that loads them, while a delay or failure meant for the next subtopic is
 * set after it.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <gmock/gmock.h>

#include "tests/journeys/math/MathJourney.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

constexpr char kSecondSubtopic[] = "grade-1-subtract-to-10";

// The answer holds indexes into the options, counted from 0: the default {0} picks "2" out of
// {"2", "3"}.
QJsonObject Sum(int id, const QJsonArray& options = {"2", "3"}, const QJsonArray& answer = {0}) {
  return {{"id", id}, {"subtopicId", "made-up"}, {"qtext", "1 + 1 = ?"}, {"options", options}, {"answer", answer}};
}

backend::Reply SetOf(const QJsonArray& questions, const QString& tag = "plain", const QString& style = "standalone") {
  const QJsonObject set{{"questionStyle", style},
                        {"templates", QJsonArray{QJsonObject{{"text", "Add."}, {"tag", tag}}}},
                        {"qList", questions}};
  return {.body = QJsonDocument(set).toJson().toStdString()};
}

// With a backend that answers at once, and with one that takes its time over the new questions.
class MovingOn : public MathJourney, public testing::WithParamInterface<bool> {
 protected:
  // Call this after the launch has fetched the first set, or the delay would hold that one instead
  // of the next subtopic's.
  void SlowDown() {
    if (GetParam()) server.Delay(kQuestionSet, backend::kOnce);
  }
  // The count takes in the first question of the new subtopic: four answers before the move make
  // five questions shown.
  void ExpectNextSubtopic(int questionsShown) {
    ui.Wait(3);
    // The working screen may show only while the new set is held back. With a prompt backend the
    // question is already there after three seconds.
    EXPECT_EQ(ui.IsShowing("WorkingScreen"), GetParam());
    server.Release();
    ui.Wait(3);
    ReachQuestion(ui);
    EXPECT_EQ(Current().subtopicId, kSecondSubtopic);
    EXPECT_EQ(RequestCount(kSubtopicChange), 1);
    EXPECT_EQ(LastBody(kSubtopicChange)["id"], family.playerIds[0]);
    EXPECT_EQ(Count("QuestionScreen_reached"), questionsShown);
  }
};

INSTANTIATE_TEST_SUITE_P(MathJourney, MovingOn, testing::Bool());

TEST_P(MovingOn, AtTheWrongAnswerLimit) {
  // With this setting the move comes at two wrong answers in a row. The first wrong answer is
  // followed by a right one, which starts the count again, so the fourth answer is the one that
  // triggers it.
  server.SetConfig("NumConsWrongAns", 0);
  SignInAt();
  LaunchToGame();
  SlowDown();
  BeginPack(5);
  for (const bool right : {false, true, false, false}) AnswerQuestion(ui, right);
  ExpectNextSubtopic(5);
  // The answer that triggers the move is submitted like the others, but it is missing from the
  // recorded answers below.
  EXPECT_EQ(RequestCount(kSolution), 4);
  EXPECT_THAT(answers, ElementsAre(false, true, false));
  AnswerQuestion(ui);
}

TEST_P(MovingOn, WhenTheSetIsUsedUp) {
  // Served once: the set of two is used up by two right answers, and the third question comes from
  // the backend's usual reply.
  server.Replace(kQuestionSet, SetOf({Sum(1), Sum(2)}), backend::kOnce);
  SignInAt();
  LaunchToGame();
  SlowDown();
  BeginPack(5);
  for (const bool right : {true, true}) AnswerQuestion(ui, right);
  ExpectNextSubtopic(3);
}

TEST_F(MathJourney, OnTheTestServerTheLimitWaitsForItsPopUp) {
  settings["TestServerEnabled"] = true;
  // Both addresses lead to the same test backend, so its request counts still hold.
  settings["TestServerUrl"] = settings.value("LocalServerUrl");
  server.SetConfig("NumConsWrongAns", 1);
  SignInAt();
  LaunchToGame();
  BeginPack(5);
  EnterAnswer(ui, false);
  ui.Tap(ConfirmButton(ui));
  ui.Wait(3);
  EXPECT_TRUE(ui.ShowsText("2 consecutive wrong answer, so moving for next subtopic"));
  // The change must not be sent until the pop-up's button is tapped.
  EXPECT_EQ(RequestCount(kSubtopicChange), 0);
  ui.Tap("PopUp/ButtonOne");
  ReachQuestion(ui);
  EXPECT_EQ(Current().subtopicId, kSecondSubtopic);
}

TEST_F(MathJourney, OtherStylesAreAskedWithoutTheirTemplate) {
  SignInAt();
  // The flag tells whether the log must complain about the style. What the child sees is the same
  // for both.
  for (const auto& [style, complains] : {std::pair("picture", false), {"integrated", true}}) {
    SCOPED_TRACE(style);
    server.ClearFaults();
    server.Replace(kQuestionSet, SetOf({Sum(1)}, "plain", style));
    LaunchToGame();
    Rewards().StartShopQuestions("pack", 1, 10);
    ui.WaitFor("QuestionPanel");
    EXPECT_EQ(ui.Text("QuestionText"), "Add.");
    EXPECT_EQ(ui.Text("QText"), "");
    EXPECT_TRUE(ui.IsShowing("AnswerButton2_1"));
    EXPECT_EQ(log.Contains("qHash hashtable is null"), complains);
  }
}

TEST_F(MathJourney, AWrongAnswerToASetsLastQuestionIsNotSubmitted) {
  server.Replace(kQuestionSet, SetOf({Sum(1)}), backend::kOnce);
  SignInAt();
  LaunchToGame();
  BeginPack(5);
  // This one answer uses up the set, so the game moves on without submitting it.
  AnswerQuestion(ui, false);
  ReachQuestion(ui);
  EXPECT_EQ(Current().subtopicId, kSecondSubtopic);
  EXPECT_EQ(RequestCount(kSolution), 0);
}

TEST_F(MathJourney, BrokenQuestionsAreSkipped) {
  // The first has a single option, the second no answer, and the third an answer index of 2 where
  // the options end at 1. That leaves question 4.
  server.Replace(kQuestionSet, SetOf({Sum(1, {"2"}), Sum(2, {"2", "3"}, {}), Sum(3, {"2", "3"}, {2}), Sum(4)}));
  SignInAt();
  LaunchToGame();
  BeginPack(1);
  EXPECT_EQ(Current().id, "4");
  EXPECT_EQ(RequestCount(kSolution), 0);
  EXPECT_TRUE(answers.isEmpty());
}

TEST_F(MathJourney, WithNothingToAskTheChildIsLetThrough) {
  server.SetConfig("CompulsoryFrequency", 0);
  SignInAt();
  const backend::Reply withoutTemplate{.body = R"({"qList": [{"id": 1}]})"};
  // Three ways to have nothing to ask: an empty list, a template with the tag "grid", and a reply
  // without templates.
  for (const backend::Reply& set : {SetOf({}), SetOf({Sum(1)}, "grid"), withoutTemplate}) {
    server.ClearFaults();
    server.Replace(kQuestionSet, set);
    // Payments add up over the loop, and each set must bring exactly one of its own.
    paid.clear();
    LaunchToGame();
    ui.Tap("LevelMap/Level1");
    ui.Tap("StartPanel/YesButton");
    ui.WaitFor("LevelScreen", 60);
    ui.WaitUntilGone("WorkingScreen");
    EXPECT_THAT(paid, ElementsAre("compulsoryQuestions 0"));
  }
}

TEST_F(MathJourney, AFailedChangeEndsTheSeriesAndPaysWhatWasEarned) {
  server.SetConfig("NumConsWrongAns", 1);
  SignInAt();
  LaunchToGame();
  server.Fail(kSubtopicChange, 500);
  Rewards().StartReviveQuestions("revive", 10, 0, 2);
  ui.Tap("StartPanel/YesButton");
  // The right answer earns the 2 coins. The wrong one reaches the limit of 1 and asks for the
  // change that fails.
  for (const bool right : {true, false}) AnswerQuestion(ui, right);
  ui.Wait(2);
  EXPECT_THAT(paid, ElementsAre("revive 2"));
  EXPECT_TRUE(ui.ShowsText("We could not load the next question. Please try again later."));
  EXPECT_FALSE(ui.IsShowing("WorkingScreen") || ui.IsShowing("Backdrop") || LearningUI().IsEnabled());
}

}  // namespace
}  // namespace brenzo
