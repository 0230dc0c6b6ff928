/*
 * Drives the app's screens by node name against a scripted server to check how children are
 * picked, added and edited. Each test seeds a family first, then taps and types as a parent would,
 * and compares the result with what the screen shows, the server was sent, the device reported or
 * the preferences hold. A server limit or failure has to be set before the step that should meet
 * it.
 */
#include "tests/journeys/accounts/AccountsJourney.h"

namespace brenzo {
namespace {

TEST_F(AccountsJourney, AfterALogInThePickerWaitsForAChoiceEvenPastACancelledAddition) {
  server.SeedFamily({.password = kPassword, .children = {{}, {.nickname = kOddName.toStdString(), .avatarIndex = 3}}});
  Launch();
  OpenSignIn(ui);
  LogIn(ui, kEmail, kPassword);
  ui.Tap("PickPlayerPanel/AddButton");
  ui.Tap("CreatePlayerScreen/BackButton");
  // This step back must land on the second child: avatar index 3 is reported as Lissa, and the
  // home screen then shows the odd name.
  ui.Tap("PickPlayerPanel/PreviousButton");
  KeepShot(ui, "accounts-picker");
  // Straight after a log-in the picker can't be closed; opened later from the parents' screen, it
  // can.
  EXPECT_FALSE(ui.IsShowing("PickPlayerCloseButton"));
  EXPECT_EQ(device.LastEvent("SelectPlayer_toggle")->Parameter("avatar_name"), "Lissa");
  ui.Tap("PickPlayerPanel/ContinueButton");
  ReachHome(ui);
  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), kOddName);
}

TEST_F(AccountsJourney, ChildrenAreAddedUpToTheLimitAndASameNameIsQuestioned) {
  // With one child seeded and room for two, the first addition fits and the second is refused.
  server.SetConfig("PlayerCount", 2);
  LaunchToHome({.children = {{}}});
  OpenParents();
  PressInParents("ChangePlayerButton");
  ui.Tap("PickPlayerPanel/AddButton");
  EXPECT_FALSE(ui.Find("CreatePlayerButton").IsInteractable());
  ui.Type("NicknameField", "mia");
  for (const char* arrow : {"Avatar/PreviousButton", "Grade/PreviousButton", "Subject/NextButton", "Gender/NextButton"})
    ui.Tap(arrow);
  KeepShot(ui, "accounts-editor");
  ui.Tap("CreatePlayerButton");
  KeepShot(ui, "accounts-same-name");
  ui.Tap("SameNameMessegeScreen/NoButton");
  // Answering No sends nothing and keeps the form, so the next tap asks the same question again.
  EXPECT_EQ(RequestCount("POST /player"), 0);
  ui.Tap("CreatePlayerButton");
  ui.Tap("SameNameMessegeScreen/YesButton");
  const QJsonObject child = LastBody("POST /player");
  EXPECT_EQ(child["avatar_name"], "Jay");
  EXPECT_EQ(child["gender"], "male");
  EXPECT_EQ(child["grade"], 100);
  EXPECT_EQ(child["subject"], "math");

  PressInParents("ChangePlayerButton");
  ui.Tap("PickPlayerPanel/AddButton");
  EXPECT_EQ(DismissNotice(), "This account has no room for another child.");
  const int current = Prefs().GetInt("CurrentPlayerID");
  // Next only browses: closing without Continue must leave the stored player alone.
  ui.Tap("PickPlayerPanel/NextButton");
  ui.Tap("PickPlayerCloseButton");
  EXPECT_EQ(Prefs().GetInt("CurrentPlayerID"), current);
}

TEST_F(AccountsJourney, AFailedEditKeepsTheFormAndOffersAWayBack) {
  LaunchToHome({.children = {{.subject = "prog", .grade = 3, .avatarIndex = 4}}});
  // Only the first save fails, so the second tap can succeed with the form just as it was kept.
  server.Fail("PUT /player", 500, backend::kOnce, "No luck");
  ui.Tap("EditPlayerButton");
  ui.Type("NicknameField", kOddName);
  EXPECT_TRUE(ui.IsShowing("GirlImage"));
  ui.Tap("CreatePlayerButton");
  EXPECT_EQ(DismissNotice(), "No luck");
  EXPECT_TRUE(ui.IsShowing("CreatePlayerScreen/BackButton"));
  ui.Tap("CreatePlayerButton");
  ReachHome(ui);
  // Only the nickname was typed; grade, subject and avatar must come back as they were seeded.
  const QJsonObject child = LastBody("PUT /player");
  EXPECT_EQ(child["grade"], 3);
  EXPECT_EQ(child["subject"], "prog");
  EXPECT_EQ(child["avatar_name"], "Tara");
  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), kOddName);
}

}  // namespace
}  // namespace brenzo
