/*
 * Signs families in on a device and checks which player request reaches the test server and whose
 * name the home screen then shows. The first two journeys start from the same stored onboarding
 * choices; whether the account already has a child decides between updating that player and
 * creating one. The last journey signs out and lets a second account in on the same device, so
 * that anything left over from the first would show.
 */
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "engine/storage/ProtectedStorage.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tests/support/journey/AccountSteps.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

constexpr char kCreate[] = "POST /userservice/v1/player";
constexpr char kUpdate[] = "PUT /userservice/v1/player";

// What onboarding leaves on the device.
void LeaveOnboardingChoices() {
  Prefs().DeleteKey("AvatarShown");
  Prefs().SetInt("DEFAULT_PLAYER", 1);
  Prefs().SetString("GENERIC_SUBJECT", " CODING ");
  Prefs().SetString("SELECTEDGRADE", "3");
  // The stray space and the repeated 3 are deliberate: the server must end up with 3 and 7, once
  // each.
  Prefs().SetString("SelectedInterest", "3, 7,3");
}

TEST_F(HomeJourney, TheFirstChildsNameAndAvatarUpdateTheDefaultPlayer) {
  const auto family = SignIn({.children = {{.nickname = "Player", .subject = "prog", .grade = 2}}});
  EditStorage(LeaveOnboardingChoices);
  Launch();
  ui.Tap("AvatarSelection/ConfirmButton", 40);
  EXPECT_EQ(ui.Find<Label>("AvatarErrorText").Text(), "Please type your name");
  KeepShot(ui, "home-name-entry");
  ui.WaitUntilGone("AvatarErrorText", 1.6);
  ui.Type("NameField", "Noor");
  // Return confirms the entry as the button does, so with a name but no picture the other message
  // comes up.
  ui.PressKey(Qt::Key_Return);
  EXPECT_EQ(ui.Find<Label>("AvatarErrorText").Text(), "Please pick a picture");
  ui.WaitUntilGone("AvatarErrorText");

  // Only the first update fails, so the second confirm goes through. Until then the name stays
  // typed and the key stays unset.
  server.Fail(kUpdate, 500, backend::kOnce);
  EnterFirstPlayer(ui, "Noor", 5);
  ui.Tap("ButtonOne");
  EXPECT_FALSE(Prefs().HasKey("AvatarShown"));
  EXPECT_EQ(ui.Text("NameField"), "Noor");
  ui.Tap("AvatarSelection/ConfirmButton");
  ReachHome(ui);

  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), "Noor");
  EXPECT_EQ(RequestCount(kCreate), 0);
  const QJsonObject body = LastBody(kUpdate);
  EXPECT_EQ(body["id"], family.playerIds[0]);
  EXPECT_EQ(body["subject"], "prog");
  // The child's own grade 2 wins over the stored "3".
  EXPECT_EQ(body["grade"], 2);
  EXPECT_EQ(body["avatar_index"], 5);
  EXPECT_THAT(server.Interests(family.playerIds[0]), ElementsAre(3, 7));
  EXPECT_EQ(Prefs().GetString("POST_INTEREST"), "DONE");
  EXPECT_EQ(Count("PickAvatar_reached"), 1);
  EXPECT_EQ(Count("PlayerUpdatedSuccess"), 1);
  EXPECT_EQ(Count("HomeScreen_tap_tutorial"), 0) << "its first step came up under the name entry";
}

TEST_F(HomeJourney, AnAccountWithoutAChildGetsOneInTheChosenGrade) {
  SignIn({});
  EditStorage(LeaveOnboardingChoices);
  Launch();
  ui.Drag("AvatarScroll", {{0.95, 0.5}, {0.8, 0.5}, {0.4, 0.5}, {0.05, 0.5}}, 40);
  // A second drag must not count as a second scroll event.
  ui.Drag("AvatarScroll", {{0.95, 0.5}, {0.8, 0.5}, {0.4, 0.5}, {0.05, 0.5}});
  ui.Wait(2);
  // In portrait the strip of avatars runs past the window's edge; in landscape they all fit, and it does not scroll.
  EXPECT_EQ(Count("PickAvatar_scroll"), ui.WindowArea().height() > ui.WindowArea().width() ? 1 : 0);
  EnterFirstPlayer(ui, "Ben", 1);
  ReachHome(ui);

  EXPECT_EQ(RequestCount(kCreate), 1);
  // With no child to take a grade from, the stored "3" is sent, as a number.
  EXPECT_EQ(LastBody(kCreate)["grade"], 3);
  EXPECT_EQ(LastBody(kCreate)["language"], "en_us");
  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), "Ben");
}

TEST_F(HomeJourney, AfterASignOutAnotherFamilySeesNothingOfTheFirst) {
  LaunchToHome({.email = "first@example.com", .children = {{.nickname = "Mia"}}});
  Home().SignOutBtnClick();
  // This answer keeps the family signed in, so the key is still there.
  ui.Tap("ButtonTwo");
  EXPECT_EQ(Frame().BrenzoPreviousScreen(), "HomeScreenParent");
  EXPECT_TRUE(Prefs().HasKey("AvatarShown"));

  Home().SignOutBtnClick();
  ui.Tap("ButtonOne");
  ui.Wait(0.1);
  EXPECT_EQ(BrenzoHomeGameScreen::Instance(), nullptr);
  EXPECT_FALSE(Prefs().HasKey("AvatarShown"));

  // Seeded with a known password, because this family logs in through the form.
  const auto second =
      server.SeedFamily({.email = "second@example.com", .password = "Secret123", .children = {{.nickname = "Leo"}}});
  server.ClearRequests();
  OpenSignIn(ui);
  LogIn(ui, "second@example.com", "Secret123");
  ReachHome(ui);
  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), "Leo");
  EXPECT_EQ(ui.Text("LoggedInText"), "Logged in as second@example.com");
  ui.Tap("HomePanel/PlayButton");
  WaitForEvent("InGameScreen_Reached");
  // The id shows that the game, too, got the second family's child, not just the label.
  EXPECT_EQ(ParameterOf("InGameScreen_Reached", "current_player_id"), QString::number(second.playerIds[0]));
}

}  // namespace
}  // namespace brenzo
