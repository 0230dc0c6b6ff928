/*
 * Starts the whole app against a test backend and a simulated device, and follows it from the
 * splash to onboarding, sign-in, home or a notice. A test arranges server answers, device facts
 * and storage first, because Launch acts on what it finds at that moment, and then works through
 * the screens with ui. Afterwards it compares requests, recorded events and stored values with
 * what the path should have left behind. Several tests launch twice or more, and what the earlier
 * start stored or reported is still there for the next one.
 */
#include <QDir>

#include "engine/storage/Files.h"
#include "sdk/storage/AppsGroupRecord.h"
#include "sdk/storage/BrenzoStringCipher.h"
#include "tests/support/journey/AccountSteps.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"

namespace brenzo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr char kPassPhrase[] = "a phrase for tests";

class StartUpJourney : public Journey {
 protected:
  void ExpectOnboarding() { ui.WaitUntilTappable("GetStarted/ContinueButton"); }
  void ExpectSignInScreen() { ui.WaitUntilTappable("SigninScreen/LoginButton"); }

  // The text must match exactly, so the offline notice with its full stop and the failed-request
  // notice without one are told apart. After closing, the pause gives a returning error view or a
  // stuck busy screen time to show up.
  void ExpectNotice(const QString& message) {
    ui.WaitFor("InfoMessageText");
    EXPECT_EQ(ui.Text("InfoMessageText"), message);
    ui.Tap("InfoScreen/CloseButton");
    ui.Wait(1);
    EXPECT_FALSE(ui.IsShowing("ErrorView/Panel"));
    EXPECT_FALSE(ui.IsShowing("WorkingScreen"));
  }

  // Call this before Launch. The app gets the same pass phrase that SharedRecord decrypts with; if
  // the two differed, the record could not be read back.
  void UseSharedStorage() {
    device.facts.apiLevel = 28;
    settings["AppsGroupPassPhrase"] = kPassPhrase;
  }
  QString RecordPath() const { return device.facts.externalStorageDir + "/brenzo/appsgroup.h"; }
  // Neither value() has a fallback, so this is for use once a readable record exists at
  // RecordPath().
  BrenzoAndroidAppsGroupBody SharedRecord() const {
    return BrenzoAndroidAppsGroupBody::FromJson(
               BrenzoStringCipher::Decrypt(Files::Read(RecordPath()).value(), kPassPhrase))
        .value();
  }
};

TEST_F(StartUpJourney, TheFirstLaunchPlaysTheAnimationAndTheNextOneTheDownloadedVideo) {
  Launch();
  ui.WaitFor("SplashAnimation");
  ui.Wait(1.2);
  KeepShot(ui, "frame-splash");
  ui.WaitFor("WorkingScreen");
  ui.Wait(1);
  KeepShot(ui, "frame-busy");
  ExpectOnboarding();
  const RecordedEvent splash = device.events.at(1);
  EXPECT_EQ(splash.name, "SplashLocalAnimationVideo_reached");
  EXPECT_EQ(splash.Parameter("previous_screen"), "LocalSplashScreen");
  // A missing parameter becomes an empty string here, so it fails the comparison as 0 against 36.
  EXPECT_EQ(splash.Parameter("session_id").value_or("").size(), 36);

  // Without clearing, index 1 below would still be the splash event of the first launch.
  device.events.clear();
  Launch();
  ExpectOnboarding();
  EXPECT_EQ(device.events.at(1).name, "SplashDownloadedVideo_reached");
  // The count spans both launches: the first fetches the video and the second plays the stored
  // copy, so a total of 2 would mean a needless download.
  EXPECT_EQ(RequestCount("/files/videos/*"), 1);
}

TEST_F(StartUpJourney, AStoredVideoThatCannotBePlayedIsDeletedAndPassed) {
  Launch();
  ExpectOnboarding();
  // The first launch must have stored the video by now, since at(0) needs a non-empty list.
  const QString video = QDir(dataDir.filePath("files/Splash")).entryInfoList(QDir::Files).at(0).filePath();
  // The name stays the same and just the content is spoilt, so the next start finds a file that it
  // cannot play.
  Files::Write(video, "not a video");
  Launch();
  ExpectOnboarding();
  EXPECT_FALSE(QFile::exists(video));
}

TEST_F(StartUpJourney, AReturningFamilyWithOneChildGoesHome) {
  SignIn({.children = {{.nickname = "Mia"}}, .language = "sv"});
  Launch();
  ReachHome(ui);
  EXPECT_TRUE(ui.ShowsText("Mia"));
  // The account was set up with "sv", so "en_us" shows that the start sends a language of its own
  // choosing instead of echoing the stored one.
  EXPECT_EQ(LastBody("PUT /user/language")["language"], "en_us");
  EXPECT_EQ(device.properties["player_count"], "1");
}

TEST_F(StartUpJourney, SeveralChildrenAreOfferedOnAFreshDeviceOnly) {
  SignIn({.children = {{.nickname = "Mia"}, {.nickname = "Leo"}}});
  // Removing this key makes a signed-in device look fresh, which brings up the player picker. The
  // second launch below leaves storage alone and goes home without a tap on the picker.
  EditStorage([] { Prefs().DeleteKey("AvatarShown"); });
  Launch();
  ui.Tap("PickPlayerPanel/ContinueButton");
  ReachHome(ui);
  EXPECT_THAT(device.EventNames(), Contains("AutoLogin_success"));
  Launch();
  ReachHome(ui);
}

TEST_F(StartUpJourney, OfflineItSaysSoOnceAndDoesNotResume) {
  device.SetReachable(false);
  Launch();
  ExpectNotice("Please check your internet connection.");
  device.SetReachable(true);
  ui.Wait(5);
  // The connection has been back for a while by now, so a count of 0 shows that the start did not
  // carry on by itself.
  EXPECT_EQ(RequestCount("*"), 0);
  EXPECT_THAT(sounds, Contains("generalError"));

  // There is no new Launch here: losing the connection again is enough to bring the notice back.
  device.SetReachable(false);
  ExpectNotice("Please check your internet connection.");
}

TEST_F(StartUpJourney, MaintenanceIsAnnouncedInTheDevicesLanguage) {
  server.Replace("/server/status", {.body = R"({"serverstatus":"offline","en_us":"Back soon","sv":"Strax tillbaka"})"});
  // The status body has texts for "en_us" and "sv" only. "sv-SE" therefore gets the Swedish one,
  // while "it-IT" and "da-DK" fall back to "Back soon".
  for (const auto& [locale, message] :
       {std::pair{"sv-SE", "Strax tillbaka"}, {"it-IT", "Back soon"}, {"da-DK", "Back soon"}}) {
    device.facts.locale = locale;
    Launch();
    ExpectNotice(message);
  }
  // Over all three launches the start stops at the status answer and never gets as far as this
  // request.
  EXPECT_EQ(RequestCount("/health"), 0);
}

TEST_F(StartUpJourney, AForcedUpdateNeverLetsGoAndASuggestedOneDoes) {
  // With kOnce the forced answer serves the first launch alone; the suggested update is set up
  // separately further down.
  server.Replace("/game/version", {.body = R"({"forceUpdate":true,"showWarning":true})"}, backend::kOnce);
  Launch();
  ui.Tap("PopUp/ButtonOne");
  PassGate(ui);
  // The pop-up is back after the store was opened, still without a second button, so there is no
  // way past it.
  ui.WaitUntilTappable("PopUp/ButtonOne");
  EXPECT_FALSE(ui.IsShowing("PopUp/ButtonTwo"));
  EXPECT_THAT(device.openedUrls, ElementsAre("https://store.example/apps/details?id=com.brenzo.bubbles"));
  EXPECT_EQ(device.LastEvent("UpdateGamePromptScreen")->Parameter("previous_screen"), "GameForceUpdateScreen");
  EXPECT_EQ(RequestCount("/interest"), 0);

  server.Replace("/game/version", {.body = R"({"forceUpdate":false,"showWarning":true})"});
  Launch();
  ui.WaitFor("PopUp");
  KeepShot(ui, "frame-update");
  ui.Tap("PopUp/ButtonOne");
  // Going back from the parent check returns to the pop-up, where the second button then declines
  // the update.
  ui.Tap("ParentCheckPanel/BackButton");
  ui.Tap("PopUp/ButtonTwo");
  ExpectOnboarding();
}

TEST_F(StartUpJourney, EveryAnswerToTheStoragePermissionLeadsOn) {
  UseSharedStorage();
  // The fault stays for all launches, so no video gets stored that would change the splash of a
  // later round.
  server.Fail("/files/videos/*", 404);
  for (const auto& [answer, event] : {std::pair{PermissionAnswer::Denied, "AndroidPermissionDenied"},
                                      {PermissionAnswer::Granted, "AndroidpermissionGranted"},
                                      {PermissionAnswer::DeniedAndDontAskAgain, "AndroidPermissionDeniedDontAsk"}}) {
    // Reset in each round, so that a grant from an earlier one cannot make the app skip the
    // question.
    device.permissionGranted = false;
    device.permissionAnswer = answer;
    device.events.clear();
    Launch();
    ui.Tap("PopUp/ButtonOne");
    // This answer brings up one more pop-up, which has to be confirmed before the start goes on.
    if (answer == PermissionAnswer::DeniedAndDontAskAgain) ui.Tap("PopUp/ButtonOne");
    ExpectOnboarding();
    // Takes the three events from index 2 on: two come before the permission screens, and later
    // ones are ignored.
    EXPECT_THAT(device.EventNames().mid(2, 3),
                ElementsAre("BrenzoAndroidPermissionScreen_reached", "AndroidNativePermissionScreen_reached", event));
  }
  Launch();
  ExpectOnboarding();
  // Three rounds asked once each. The fourth launch follows "don't ask again" and must not add a
  // request.
  EXPECT_EQ(device.permissionRequests, 3);
}

TEST_F(StartUpJourney, ASignInIsTakenOverFromAnotherAppsRecordUntilThatSaysSignedOut) {
  UseSharedStorage();
  device.permissionGranted = true;
  device.facts.locale = "en-GB";
  // 1 February tells the two date orders apart: day first gives "01/02/2026", month first would
  // give "02/01/2026".
  device.now = QDateTime(QDate(2026, 2, 1), QTime(15, 4, 5));
  server.SeedFamily({.password = "secret-1", .children = {{}}});
  const auto writeRecord = [this](const BrenzoAndroidAppsGroupBody& record) {
    Files::Write(RecordPath(), BrenzoStringCipher::Encrypt(record.ToJson(), kPassPhrase).toUtf8());
  };
  writeRecord({.email = "parent@example.com", .password = "secret-1", .gameName = "another-game"});
  Launch();
  ReachHome(ui);
  BrenzoAndroidAppsGroupBody record = SharedRecord();
  EXPECT_EQ(record.authToken, Secrets().Get("Auth_token"));
  EXPECT_EQ(record.lastTimeUpdated, "01/02/2026 15:04:05");
  EXPECT_THAT(device.EventNames(), Contains("LoginSuccess"));

  // Works on the record that the app itself wrote, so signout is the one difference the next
  // launch sees.
  record.signout = true;
  writeRecord(record);
  Launch();
  ExpectOnboarding();
  EXPECT_FALSE(Prefs().HasKey("AvatarShown"));
}

TEST_F(StartUpJourney, AnExpiredTokenIsRenewedUnseenAndOnceForRequestsInParallel) {
  SignIn({.children = {{}}, .language = "sv"});
  server.Fail("PUT /user/language", 401, backend::kOnce);
  server.Fail("GET /player", 401, backend::kOnce);
  Launch();
  ReachHome(ui);
  // One refused attempt and one repeat make 2. The player request is refused as well, yet both
  // share a single token refresh.
  EXPECT_EQ(RequestCount("PUT /user/language"), 2);
  EXPECT_EQ(RequestCount("/refresh/token"), 1);
}

TEST_F(StartUpJourney, ASecond401IsAnOrdinaryFailure) {
  const backend::Family family = SignIn({.children = {{}}});
  // Without kOnce the repeat after the refresh is refused too. The count of 2 below shows that the
  // app then gives up, and the kept e-mail address that it does not sign the family out.
  server.Fail("GET /v1/user", 401);
  Launch();
  ExpectNotice("Please check your internet connection");
  EXPECT_EQ(RequestCount("GET /v1/user"), 2);
  EXPECT_EQ(Prefs().GetString("Email_ID").toStdString(), family.email);
}

TEST_F(StartUpJourney, AnExpiredRefreshTokenGoesThroughTheLogInPopUpWhichSurvivesALostConnection) {
  SignIn({.children = {{}}});
  server.ExpireAccessTokens();
  server.ExpireRefreshTokens();
  server.Drop("POST /login");
  Launch();
  ui.Tap("PopUp/ButtonOne");
  // The log-in request was dropped, so the button becoming tappable again shows that the pop-up
  // outlived the failure and allows another try.
  ui.WaitUntilTappable("PopUp/ButtonOne");
  KeepShot(ui, "frame-log-in-again");
  server.ClearFaults();
  ui.Tap("PopUp/ButtonOne");
  ReachHome(ui);
}

TEST_F(StartUpJourney, WhenThatLogInIsRefusedTheAppResetsToTheSignInScreen) {
  SignIn({.children = {{}}});
  server.ExpireAccessTokens();
  server.ExpireRefreshTokens();
  // With the pass keys expired as well, the log-in from the pop-up is refused rather than merely
  // interrupted.
  server.ExpirePassKeys();
  Launch();
  ui.Tap("PopUp/ButtonOne");
  ExpectSignInScreen();
  EXPECT_EQ(Secrets().Get("Passkey"), "");
  EXPECT_FALSE(Prefs().HasKey("AvatarShown"));
  EXPECT_THAT(device.EventNames(), Not(Contains("LoginSuccess")));

  // The onboarding starts behind the sign-in screen a few seconds later, and the screen stays, reached once.
  ASSERT_TRUE(ui.Until([this] { return Count("GetStarted_reached") > 0; }));
  ui.Wait(1);
  ExpectSignInScreen();
  EXPECT_EQ(Count("GetStarted_alreadyRegisteredClk"), 1);
  EXPECT_EQ(Count("LoginScreen_reached"), 1);
}

TEST_F(StartUpJourney, ADynamicLinkIsReported) {
  device.facts.launchLink = "https://links.example/open?utm_source=school";
  server.SetConfig("VantorDynamicLinkApiEnable", 1);
  SignIn({.children = {{}, {.nickname = "Leo"}}});
  EditStorage([] { Prefs().DeleteKey("AvatarShown"); });
  Launch();
  // No screen marks this moment, so the test polls. LastBody needs the request to have arrived.
  ASSERT_TRUE(ui.Until([this] { return RequestCount("/attribution") > 0; }));
  EXPECT_EQ(LastBody("/attribution")["FlowType"], "FDL");
}

}  // namespace
}  // namespace brenzo
