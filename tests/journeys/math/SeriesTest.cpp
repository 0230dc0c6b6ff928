/*
 * Follows whole series of questions from their start to the payment, for each way in and out: the
 * learning button, compulsory, revive and coin pack series. The tests start a series through the
 * screen or directly at the reward system, answer some questions, leave or finish, and then
 * compare payments, purse, events and visible panels. How a series ends decides what it pays, and
 * whether the learning interface stays enabled depends on where the child goes next.
 */
#include <QImage>
#include <gmock/gmock.h>

#include "engine/core/Loop.h"
#include "tests/journeys/math/MathJourney.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

// Beside the way out, between it and the progress strip, there is only sky: blue, or a white cloud. A drawing of the
// scenery that peeked out there would look stuck behind the button.
TEST_F(MathJourney, NothingButSkyShowsBesideTheWayOut) {
  // Hues are in degrees and saturation runs from 0 to 1.
  constexpr int kSkyHues[] = {185, 215};
  constexpr double kWhiteSaturation = 0.1;
  SignInAt();
  const auto reach = [this] {
    LaunchToGame();
    BeginPack(2);
    ui.Wait(1);
  };
  InEveryShape(reach, [this, kSkyHues, kWhiteSaturation](bool) {
    const QImage shot = ui.Picture();
    const QRect button = ui.Area("InfoPanel/CancelButton").toAlignedRect();
    // The gap is 32 of the 1920 units along the window's long side.
    const int gap = std::max(shot.width(), shot.height()) * 32 / 1920;
    int notSky = 0;
    // Two pixels at either end are left out, so that the soft edges of the button and the strip do
    // not count. In a picture 1920 long the gap is 32 and 28 columns are checked.
    for (int x = button.right() + 2; x < button.right() + gap - 2; ++x) {
      for (int y = button.top(); y < button.bottom(); ++y) {
        const QColor colour = shot.pixelColor(x, y);
        const bool blue = colour.hsvHue() >= kSkyHues[0] && colour.hsvHue() <= kSkyHues[1];
        // A pure grey or white has no hue and reports -1, so it is judged by its saturation alone.
        if (!blue && colour.hsvSaturationF() > kWhiteSaturation) ++notSky;
      }
    }
    EXPECT_EQ(notSky, 0);
  });
}

// Started from home, the series has no start panel, and its end leads back home with the learning
// interface still enabled.
TEST_F(MathJourney, TheLearningButtonAsksOneQuestionAndReturnsHome) {
  SignInAt();
  Launch();
  ReachHome(ui);
  ui.Tap("HomePanel/LearningButton");
  ReachQuestion(ui);
  EXPECT_FALSE(ui.IsShowing("LockImage"));
  AnswerQuestion(ui);
  ui.WaitFor("EndPanel");
  KeepShot(ui, "math-end-home");
  ui.Tap("EndPanel/YesButton");
  ReachHome(ui);
  EXPECT_THAT(paid, ElementsAre("shop 1"));
  EXPECT_TRUE(LearningUI().IsEnabled());
}

// Nobody sees the home screen behind a question, so what moves there by itself stands still: a question that nobody
// touches costs no frames. Back home it moves on.
TEST_F(MathJourney, TheHomeScreenStandsStillBehindAQuestionAndMovesOnAfterIt) {
  SignInAt();
  Launch();
  ReachHome(ui);
  const Node rays = ui.Find("HomePanel/Rays");
  ui.Tap("HomePanel/LearningButton");
  ReachQuestion(ui);
  // The home screen gets a second to come to rest; from then on the angle must stay exactly the
  // same.
  ui.Wait(1);
  const double covered = rays.Rotation();
  ui.Wait(2);
  EXPECT_EQ(rays.Rotation(), covered);
  // No value means that no frame is due at all, which counts as a very long wait and passes.
  EXPECT_GT(MainLoop().TimeToNextFrame().value_or(1e9), 1);

  AnswerQuestion(ui);
  ui.Tap("EndPanel/YesButton");
  ReachHome(ui);
  const double back = rays.Rotation();
  ui.Wait(0.5);
  EXPECT_NE(rays.Rotation(), back);
}

TEST_F(MathJourney, EveryFewLevelsACompulsorySeriesPaysIntoThePurse) {
  server.SetConfig("CompulsoryFrequency", 2);
  SignInAt();
  LaunchToGame();
  const int before = Purse();
  // With a frequency of 2, two openings of a level only raise the count to 1 and 2. The third sets
  // it back to 0 and asks the series.
  for (const int count : {1, 2}) {
    ui.Tap("LevelMap/Level1");
    EXPECT_EQ(Prefs().GetInt("COM_FREQ"), count);
    ui.Tap("LeaveLevelButton");
  }
  ui.Tap("LevelMap/Level1");
  EXPECT_EQ(Prefs().GetInt("COM_FREQ"), 0);
  EXPECT_EQ(ui.Text("StartPanel/StartText"), "2 Questions = Play");
  EXPECT_FALSE(ui.IsShowing("StartPanel/NoButton"));
  KeepShot(ui, "math-start-compulsory");
  ui.Tap("StartPanel/YesButton");
  ReachQuestion(ui);
  // A compulsory series offers no way out, neither at its start nor during a question.
  EXPECT_FALSE(ui.IsShowing("InfoPanel/CancelButton"));
  // Two right answers are needed, so the wrong one in the middle costs a third question and the
  // progress still ends at 100%.
  for (const bool right : {true, false, true}) AnswerQuestion(ui, right);
  EXPECT_EQ(ui.Text("EndPanel/ProgressText"), "100%");
  KeepShot(ui, "math-end-compulsory");
  ui.Tap("EndPanel/YesButton");

  ui.WaitFor("LevelScreen");
  // The payments match the three openings: 0 for the two without questions, then 4 for two right
  // answers. Only that sum reaches the purse.
  EXPECT_THAT(paid, ElementsAre("compulsoryQuestions 0", "compulsoryQuestions 0", "compulsoryQuestions 4"));
  EXPECT_EQ(Purse(), before + 4);
  EXPECT_EQ(Count("GameUnlocked"), 1);
  EXPECT_FALSE(LearningUI().IsEnabled());
}

TEST_F(MathJourney, AReviveSeriesPaysWhatWasEarnedHoweverItEnds) {
  SignInAt();
  LaunchToGame();
  // 10 less 3 leaves 7, which at 2 a question makes 3.5, rounded up to 4 questions.
  Rewards().StartReviveQuestions("declined", 10, 3, 2);
  EXPECT_EQ(ui.Text("StartPanel/StartText"), "4 Questions = Revive");
  KeepShot(ui, "math-start-revive");
  ui.Tap("StartPanel/NoButton");
  EXPECT_EQ(Count("CancelBtnFromReviveScreen"), 1);

  Rewards().StartReviveQuestions("left", 10, 3, 2);
  ui.Tap("StartPanel/YesButton");
  AnswerQuestion(ui);
  // Waiting for the second question makes sure that the first answer has been counted before the
  // child leaves.
  ReachQuestion(ui);
  ui.Tap("InfoPanel/CancelButton");
  // Closing the cancel panel goes back to the question; only giving up ends the series.
  ui.Tap("CancelPanel/CloseButton");
  ui.Tap("InfoPanel/CancelButton");
  KeepShot(ui, "math-cancel");
  ui.Tap("CancelPanel/GiveUpButton");
  EXPECT_FALSE(ui.IsShowing("CancelPanel") || ui.IsShowing("QuestionPanel") || LearningUI().IsEnabled());
  // Neither declining nor giving up counts as an unlock, even though the one right answer is paid.
  EXPECT_EQ(Count("ReviveScreenGameUnlocked"), 0);

  Rewards().StartReviveQuestions("finished", 4, 0, 2);
  ui.Tap("StartPanel/YesButton");
  for (const bool right : {true, true}) AnswerQuestion(ui, right);
  ui.Tap("EndPanel/YesButton");
  EXPECT_EQ(Count("ReviveScreenGameUnlocked"), 1);
  EXPECT_THAT(paid, ElementsAre("declined 0", "left 2", "finished 4"));
}

TEST_F(MathJourney, NoSeriesStartsOfflineOrWithoutAValue) {
  SignInAt();
  LaunchToGame();
  // First come two series that would have no value, one with 0 coins a question and one with 0
  // questions, while the device is still online. The same calls with proper values follow offline.
  Rewards().StartReviveQuestions("revive", 10, 0, 0);
  Rewards().StartShopQuestions("pack", 0, 10);
  device.SetReachable(false);
  Rewards().StartReviveQuestions("revive", 10, 0, 2);
  Rewards().StartShopQuestions("pack", 2, 10);
  ui.Wait(1);
  EXPECT_FALSE(Rewards().IsShowing() || ui.IsShowing("QuestionPanel") || ui.IsShowing("WorkingScreen"));
  // A refused series reports no payment at all, whereas one declined at its start panel reports 0.
  EXPECT_TRUE(paid.isEmpty());
}

TEST_F(MathJourney, ACoinPackIsResumedAfterARestartAndPaidOnce) {
  SignInAt();
  LaunchToGame();
  const int before = Purse();
  ui.Tap("LevelMap/PurseButton");
  ui.Tap("CoinPacks/CoinShopButton");
  EXPECT_EQ(ui.Text("large/QuestionCountText"), "30 Questions");
  // Three quick presses on the pack must start it only once.
  Hammer("ShopPanel/small", 3);
  // Three of the four answers are right, so the fifth question is on screen when the child leaves,
  // with 3 of 5 earned. Unlike a revive series, a pack left early pays nothing yet and keeps its
  // progress.
  for (const bool right : {true, true, false, true}) AnswerQuestion(ui, right);
  ReachQuestion(ui);
  ui.Tap("InfoPanel/CancelButton");
  EXPECT_TRUE(paid.isEmpty());
  EXPECT_EQ(Count("QuestionScreen_reached"), 5);

  LaunchToGame();
  ui.Tap("LevelMap/PurseButton");
  ui.Tap("CoinPacks/CoinShopButton");
  EXPECT_EQ(ui.Text("small/QuestionCountText"), "3/5 Questions");
  KeepShot(ui, "math-shop");
  ui.Tap("ShopPanel/small");
  // Two more right answers complete the five. The pack then pays its 30 coins and its label drops
  // the fraction, ready to be bought anew.
  for (const bool right : {true, true}) AnswerQuestion(ui, right);
  ui.Tap("EndPanel/YesButton");
  EXPECT_EQ(ui.Text("small/QuestionCountText"), "5 Questions");
  ui.Tap("CloseShopButton");
  EXPECT_THAT(paid, ElementsAre("goldsmall 30"));
  EXPECT_EQ(Purse(), before + 30);
  EXPECT_FALSE(LearningUI().IsEnabled());
}

TEST_F(MathJourney, OneMoreQuestionAfterTheGoalEarnsMore) {
  SignInAt();
  LaunchToGame();
  // The goal takes a single right answer, 2 / 2.
  Rewards().StartReviveQuestions("revive", 2, 0, 2);
  ui.Tap("StartPanel/YesButton");
  AnswerQuestion(ui);
  // Three presses must bring one further question, not three. The payment waits until the end
  // panel is left and then covers both answers: 2 x 2 = 4.
  Hammer("EndPanel/ContinueButton", 3);
  AnswerQuestion(ui);
  ui.Tap("EndPanel/YesButton");
  EXPECT_EQ(Count("QuestionScreen_reached"), 2);
  EXPECT_THAT(paid, ElementsAre("revive 4"));
}

TEST_F(MathJourney, APackIsPaidWhenItsEndPanelIsLeftForTheMathlab) {
  SignInAt();
  LaunchToGame();
  // Four of the pack's five questions count as earned, so one right answer completes it.
  Prefs().SetInt("BrenzoReward-goldsmall", 4);
  ui.Tap("LevelMap/PurseButton");
  ui.Tap("CoinPacks/CoinShopButton");
  ui.Tap("ShopPanel/small");
  AnswerQuestion(ui);
  // Leaving this way must pay like the other button does, but the learning interface stays open on
  // the math panel.
  ui.Tap("EndPanel/MathlabButton");
  ui.Wait(2);
  EXPECT_THAT(paid, ElementsAre("goldsmall 30"));
  EXPECT_TRUE(ui.IsShowing("MathPanel") && LearningUI().IsEnabled());
  EXPECT_FALSE(ui.IsShowing("ShopPanel") || ui.IsShowing("Backdrop") || Rewards().IsShowing());
}

TEST_F(MathJourney, LeavingJustAfterAnAnswerSubmitsItAndBringsNothingUp) {
  SignInAt();
  LaunchToGame();
  Rewards().StartReviveQuestions("revive", 2, 0, 2);
  ui.Tap("StartPanel/YesButton");
  // This answer reaches the goal, so an end panel would be due. The child leaves before it comes;
  // the long wait shows that nothing turns up late, while the answer is still submitted and paid.
  EnterAnswer(ui, true);
  ui.Tap(ConfirmButton(ui));
  ui.Tap("InfoPanel/CancelButton");
  ui.Tap("CancelPanel/GiveUpButton");
  ui.Wait(3);
  EXPECT_EQ(RequestCount(kSolution), 1);
  EXPECT_FALSE(Rewards().IsShowing() || ui.IsShowing("QuestionPanel") || ui.IsShowing("Backdrop"));
  EXPECT_THAT(paid, ElementsAre("revive 2"));
}

}  // namespace
}  // namespace brenzo
