/*
 * Plays questions through each kind of input and checks what the screen shows, what reaches the
 * server and what is reported to the host. A test signs in at a subtopic, which settles the
 * questions asked, launches to the game and begins a series; shared steps then enter and confirm
 * the answers. The recorded requests, answers, payments and sounds live on in the fixture from one
 * pass of a loop to the next, so looping tests clear what they are about to count.
 */
#include <gmock/gmock.h>

#include "tests/journeys/math/MathJourney.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

// Each pass begins a pack of three, answers the first question right and the second wrong, and
// stops there with the pack unfinished.
TEST_F(MathJourney, EveryInputIsAnsweredRightAndWrong) {
  for (const char* subtopic : {"grade-1-add-to-20", "grade-1-true-or-false", "grade-1-subtract-to-10",
                               "grade-1-doubles", "grade-1-make-the-number", "grade-1-mirror", "grade-3-mirror",
                               "grade-1-whole-hours", "grade-1-compare", "grade-1-coins", "grade-3-multiples"}) {
    SCOPED_TRACE(subtopic);
    SignInAt(subtopic);
    LaunchToGame();
    server.ClearRequests();
    answers.clear();
    device.vibrations = 0;
    BeginPack(3);
    // Nothing has been entered yet, so there must be nothing to confirm.
    EXPECT_FALSE(ui.Find(ConfirmButton(ui)).IsInteractable());
    KeepShot(ui, QString("math-%1-asked").arg(subtopic));
    AnswerQuestion(ui);
    EXPECT_EQ(LastBody(kSolution)["answer"], 1);

    EnterAnswer(ui, false);
    // One of three questions is done, 100 / 3 in the precision of a float. The wrong answer is
    // entered but not confirmed, so it has not moved the progress.
    EXPECT_EQ(ui.Text("InfoPanel/ProgressText"), "33.33333%");
    ui.Tap(ConfirmButton(ui));
    // Shortly after a wrong choice the way on must still be closed, so that the child sees the
    // right answer first. Inputs without "MultiplechoiceDone" pass this check untested.
    ui.Wait(0.9);
    EXPECT_FALSE(ui.IsShowing("MultiplechoiceDone") && ui.Find("QuestionPanel/NextButton").IsInteractable());
    ui.Wait(1.5);
    KeepShot(ui, QString("math-%1-revealed").arg(subtopic));
    // The answer holds positions in the options, counted from zero. With no answer the first
    // option is taken, and a position out of range gives an empty string.
    const Question question = Current();
    const QString right = question.options.value(question.answer.empty() ? 0 : question.answer.front());
    if (ui.IsShowing("Textbox")) {
      EXPECT_EQ(ui.Find<Label>("Textbox/InputField").Text(), right);
    }
    if (ui.IsShowing("Bar")) {
      EXPECT_EQ(ui.Find("NumbersSmall/" + right).Get("verdict"), "right");
    }
    if (ui.IsShowing("MultiplechoiceDone")) {
      // Buttons are named by the number of options and a place counted from one: with three
      // options and answer 0 this is "AnswerButton3_1".
      const QString button = QString("AnswerButton%1_%2").arg(question.options.size()).arg(question.answer[0] + 1);
      EXPECT_EQ(ui.Find(button).Get("verdict"), "right");
    }
    // The wrong answer is on show but not yet submitted; its request goes out when the question is
    // left by the next button.
    EXPECT_EQ(RequestCount(kSolution), 1);

    ui.Tap("QuestionPanel/NextButton");
    ui.WaitUntilGone("QuestionPanel");
    EXPECT_EQ(RequestCount(kSolution), 2);
    EXPECT_EQ(LastBody(kSolution)["answer"], 0);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(device.vibrations, 1);
    // The progress of an unfinished pack is kept under its id. Left in place, the next subtopic
    // would resume with one question already earned and its percentage would be off.
    Prefs().DeleteKey("BrenzoReward-pack");
  }
}

// The expired token makes the first submission fail and a renewal follow. The repeat must carry
// the very same body, although the next question is already on screen by then.
TEST_F(MathJourney, TheSubmittedBodyIsRepeatedOnceAfterARenewal) {
  SignInAt();
  LaunchToGame();
  BeginPack(5);
  const Question question = Current();
  server.ExpireAccessTokens();
  server.Delay(kSolution, backend::kOnce);
  AnswerQuestion(ui);
  // The held reply must not keep the child from the next question; its id is noted to show that
  // the late renewal does not replace it.
  ReachQuestion(ui);
  const QString nextId = Current().id;
  server.Release();
  ui.Wait(3);

  const auto requests = server.Requests(kSolution);
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].body, requests[1].body);
  EXPECT_EQ(Current().id, nextId);
  // This is 1.1 held as a float and written out as a double.
  EXPECT_THAT(requests[1].body, testing::HasSubstr("1.100000023841858"));
  QJsonObject body = LastBody(kSolution);
  // These three differ from run to run, so they are only required to be there and then taken out.
  // The rest is compared whole, so an added or missing field fails too.
  for (const char* varying : {"session_id", "game", "answer_time"}) EXPECT_FALSE(body.take(varying).isUndefined());
  EXPECT_EQ(body, (QJsonObject{{"player_id", QString::number(family.playerIds[0])},
                               {"question_id", question.id},
                               {"subtopic_id", "grade-1-add-to-20"},
                               {"answer", 1},
                               {"grade", 1},
                               {"mode", "practice"},
                               {"subject", "math"},
                               {"platform", "Test OS 1.0"},
                               {"attempts", 1},
                               {"sdk_version", "5.0"},
                               {"category", "category"}}));
}

TEST_F(MathJourney, ThePadFillsTheQuestionMarkUpToTheGradesLimit) {
  SignInAt("grade-1-missing-part");
  LaunchToGame();
  BeginPack(1);
  const QString asked = ui.Text("QText");
  // Typing 1, 2, the point, 4 and 5 gives "12.4": the last key is dropped at the limit. Four
  // deletions then empty the field and lock the confirm button again.
  for (const char* key : {"Number1", "Number2", "DecimalButton", "Number4", "Number5"}) ui.Tap(key);
  EXPECT_EQ(ui.Text("QText"), QString(asked).replace("?", "12.4"));
  for (int i = 0; i < 4; ++i) ui.Tap("DeleteButton");
  EXPECT_FALSE(ui.Find(ConfirmButton(ui)).IsInteractable());
}

TEST_F(MathJourney, TheFirstSublevelShowsItsThreeChoicesAsOperators) {
  SignInAt();
  LaunchToGame();
  Question question;
  question.text = "Which sign fits?";
  question.qText = "6 ? 2 = 4";
  question.options = {"1", "4", "9"};
  question.answer = {0};
  question.sublevel = 1;
  // The question has to be in place before the pack begins, since the pack asks it first.
  BrenzoQuestionsBase::Instance()->SetNextQuestion(std::make_shared<Question>(question));
  BeginPack(1);
  KeepShot(ui, "math-operators");
  EXPECT_EQ(ui.Find("AnswerButton3_2/ImageIcon").Get("source"), "Brenzo/Images/math_multiplication");
  EXPECT_EQ(ui.Text("AnswerButton3_2/Text"), "");
  AnswerQuestion(ui);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(MathJourney, OnlyYoungChildrenHearTheQuestion) {
  for (const auto& [subtopic, hears] : {std::pair("grade-1-add-to-20", true), {"grade-3-times-tables", false}}) {
    SignInAt(subtopic);
    LaunchToGame();
    // The wait lets the sounds of the launch pass before the list is cleared, so that only those
    // of the question are searched.
    ui.Wait(1);
    sounds.clear();
    BeginPack(1);
    EXPECT_EQ(ui.IsShowing("QuestionPanel/SoundButton"), hears);
    EXPECT_EQ(sounds.join(' ').contains("math_"), hears);
  }
}

TEST_F(MathJourney, HammeringNeverSkipsSubmitsOrPaysTwice) {
  for (const char* subtopic : {"grade-1-add-to-20", "grade-1-subtract-to-10", "grade-1-make-the-number"}) {
    SCOPED_TRACE(subtopic);
    SignInAt(subtopic);
    LaunchToGame();
    server.ClearRequests();
    device.events.clear();
    paid.clear();
    // A goal of 2 at 2 coins a question needs one right answer. The wrong one therefore leads to a
    // second question and the right one ends the series: two questions, two submissions, one
    // payment of 2.
    Rewards().StartReviveQuestions("revive", 2, 0, 2);
    Hammer("StartPanel/YesButton", 10);
    EnterAnswer(ui, false);
    Hammer(ConfirmButton(ui));
    ui.Wait(2);
    Hammer("QuestionPanel/NextButton", 20);
    ui.Wait(2);
    EnterAnswer(ui, true);
    Hammer(ConfirmButton(ui));
    Hammer("EndPanel/YesButton", 2);
    ui.Wait(2);
    EXPECT_EQ(Count("QuestionScreen_reached"), 2);
    EXPECT_EQ(RequestCount(kSolution), 2);
    EXPECT_EQ(paid.filter("revive"), QStringList{"revive 2"});
  }
}

}  // namespace
}  // namespace brenzo
