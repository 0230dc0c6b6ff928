/*
 * Drives the facades and network managers against the test server, then compares what the handlers
 * were told, the exact text of the request and what was stored. The fixture's handlers append to
 * one shared list. Reports() lets the clock settle and empties that list, so an expectation sees
 * just what came since the previous one. A reply has to be queued with AnswerNext before the call
 * that uses it, and a test that needs a user or player puts one in place first.
 */
#include "engine/runtime/Environment.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/core/JsonHelper.h"
#include "sdk/manager/facades/CrossPromotionInterface.h"
#include "sdk/manager/facades/PlayerInterface.h"
#include "sdk/manager/facades/SetupInterface.h"
#include "sdk/manager/facades/StatisticInterface.h"
#include "sdk/manager/facades/UserInterface.h"
#include "sdk/network/PlayerManager.h"
#include "sdk/network/SetupManager.h"
#include "sdk/network/StatisticManager.h"
#include "tests/sdk/SdkTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

// Follows the request line directly, hence the leading line break. Tests with a body add one more
// break before the JSON.
const QString kHeaders = "\nAccount: sdk-account\nAuthorization: sdk-password\nContent-Type: application/json";
// Carries the "info: " prefix that onInfo adds, so it compares directly with an entry of the list.
const QString kOffline = "info: Please check your internet connection.";

// Notes what the operations report, in order.
class Legacy : public SdkTest {
 protected:
  // Settling comes first because handlers run only as the clock advances. The exchange leaves an
  // empty list, so a second call returns newer entries only.
  QStringList Reports() {
    clock.Settle();
    return std::exchange(reports, {});
  }

  // The password holds a non-ASCII letter, which makes the escaping in the request body visible.
  void Register(const QString& email = "e", const TextMap& deepLink = {}) {
    UserInterface::GetInstance().RegisterNewUser(&owner, email, "pässword", "5.0", "en-US", true, "en", onInfo, onError,
                                                 onSuccess, deepLink);
  }

  QStringList reports;
  // Table of the latest error. Reports() does not clear it, so it must be read before another
  // error replaces it.
  JsonValue details;
  const InfoHandler onInfo = [this](const QString& text) { reports.append("info: " + text); };
  const ErrorHandler onError = [this](const QString& text, const JsonValue& table) {
    reports.append("error: " + text);
    details = table;
  };
  const Action onSuccess = [this] { reports.append("success"); };
};

TEST_F(Legacy, RegistrationSendsWhatWasTypedAndKeepsTheExactId) {
  // A 32-bit float would turn this id into 123456792, so the stored text shows that no digit was
  // lost on the way.
  AnswerNext(R"({"id":123456789})");
  Register("e", {{"from", "ad"}});
  EXPECT_THAT(Reports(), ElementsAre("success"));
  EXPECT_EQ(LastRequest(), "POST /v1.8/test/user/create" + kHeaders + "\n" +
                               R"({"email":"e", "password":"p\u00e4ssword", "SDKVersion":"5.0", "locale":"en-US", )"
                               R"("termsConfirmed":1, "language":"en", "deeplink":{"from":"ad"}})");
  EXPECT_EQ(Prefs().GetString("brenzo_userId"), "123456789");
  EXPECT_TRUE(UserInterface::HasSignedUp());
}

TEST_F(Legacy, EveryFailedRegistrationIsReported) {
  // An empty email is reported through the info handler, and no reply is queued for this call.
  Register("");
  EXPECT_THAT(Reports(), ElementsAre("info: Email or password not set"));
  AnswerNext(R"({"message":"Taken"})", 400);
  Register();
  EXPECT_THAT(Reports(), ElementsAre("info: Taken"));
  // The reply has a success status but no id. That goes to the error handler, with the body in the
  // table and its double quotes turned into single ones.
  AnswerNext(R"({"a":"b"})");
  Register();
  EXPECT_THAT(Reports(), ElementsAre("error: RegisterUser, response error."));
  EXPECT_EQ(details.dump(), R"({"www.text":"{'a':'b'}","www.error":"rearesult.error is null"})");

  // A dropped connection and a device without a network are reported in the same words, so two
  // equal entries are expected.
  server.Drop("*");
  Register();
  device.SetReachable(false);
  Register();
  EXPECT_THAT(Reports(), ElementsAre(kOffline, kOffline));
  EXPECT_FALSE(UserInterface::HasUser());
}

TEST_F(Legacy, AGuestBecomesARegisteredAccount) {
  const auto update = [this] {
    UserInterface::GetInstance().SignupUpdate(&owner, "new@example.com", "new-secret", "en-US", true, onInfo, onError,
                                              onSuccess);
  };
  // Without a stored user id the update ends in an error before anything is sent.
  update();
  EXPECT_THAT(Reports(), ElementsAre("error: UpdateUser error"));
  EXPECT_TRUE(server.Requests().empty());

  // Builds a guest by hand: the account exists on the server, its id is stored, and the skipped
  // mark is 1. That mark keeps HasSignedUp() false although an id is present.
  Prefs().SetString("brenzo_userId", QString::number(server.SeedFamily({.guest = true}).userId));
  Prefs().SetInt("brenzo_skippedSignup", 1);
  EXPECT_FALSE(UserInterface::HasSignedUp());
  update();
  EXPECT_THAT(Reports(), ElementsAre("success"));
  EXPECT_TRUE(UserInterface::HasSignedUp());
  // Logging in with the new credentials proves that the server took the change, not just the local
  // preferences.
  EXPECT_TRUE(Succeeds(Sdk().UserLogin({"new@example.com", "new-secret"})));
}

TEST_F(Legacy, LogInSkipsABadPlayerAndLogsNoSecret) {
  // The first player's id is not a number, so that player is dropped. The second has no subtopics,
  // which is reported, yet it is still added, and the success handler gets a count of 1.
  AnswerNext(R"({"userId":5,"authToken":"hush-1","password":"hush-2",
      "userNames":[{"id":"bad"},{"id":8,"grade":1,"avatarIndex":3}]})");
  UserInterface::GetInstance().SkipSignup(&owner, "device", "en", onInfo, onError,
                                          [this](int players) { reports.append(QString::number(players)); });
  EXPECT_THAT(Reports(),
              ElementsAre("error: ProcessLoginResult, failed to add player: a member is missing or malformed",
                          "error: ProcessLoginResult, Subtopics missing.", "1"));
  // The device name serves as both email and password, and skip is 1.
  EXPECT_TRUE(
      LastRequest().endsWith(R"({"email":"device", "password":"device", "language":"en", "skip":1, "oldUserId":""})"));
  EXPECT_EQ(Prefs().GetString("brenzo_playerId"), "8");
  EXPECT_EQ(Prefs().GetInt("brenzoavatar_8"), 3);
  EXPECT_FALSE(UserInterface::HasSignedUp());
  // Shows that the reply was logged at all. With an empty log, the next check for secrets would
  // pass without proving anything.
  EXPECT_TRUE(log.Contains("userNames"));
  EXPECT_FALSE(log.Contains("hush") || log.Contains("sdk-password"));
}

TEST_F(Legacy, TheSdkAccountGoesOnlyToAddressesUnderTheBase) {
  // "/base.other" begins with the same characters as "/base". A bare prefix comparison would send
  // it the account, so the match has to end at a path boundary.
  Backend::Instance().BrenzoBackendAddress = ServerUrl() + "/base";
  for (const auto& [path, headers] : {std::pair<QString, QString>{"/base/icon", kHeaders},
                                      {"/base.other/icon", "\nContent-Type: application/json"}}) {
    owner.Start(CrossPromotionInterface::GetInstance().GetCrossPromotionGameImage(ServerUrl() + path, {}));
    clock.Settle();
    EXPECT_EQ(LastRequest(), "GET " + path + headers);
  }
}

TEST_F(Legacy, ABodyThatCannotBeWrittenIsNotSent) {
  // The number lies beyond the 32-bit limit of 2,147,483,647. The request still becomes ready, as
  // a failure, so a waiting caller is not left hanging.
  const LegacyRequest request = Backend::Post("x", {{"big", 5'000'000'000}});
  ASSERT_TRUE(clock.Until([&request] { return request.IsReady(); }));
  EXPECT_FALSE(request.Value().Succeeded());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Legacy, APlayerIsCreatedButNotUpdatedWithoutALocalOne) {
  Prefs().SetString("brenzo_userId", "5");
  // The offset is 16,200 seconds, or four and a half hours. The expected timeZone is "4", so the
  // half hour is dropped.
  device.now = QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::OffsetFromUTC, 4 * 3600 + 1800);
  const PlayerForm form{.sdkVersion = "5.0", .femaleToggle = true, .nickname = "Mia", .grade = 2, .avatarIndex = 3};
  AnswerNext(R"({"playerId":"8"})");
  owner.Start(PlayerInterface::RegisterPlayer(false, form, onInfo, onError, onSuccess));
  // Missing subtopics are reported but do not stop the registration, so success follows the error.
  EXPECT_THAT(Reports(), ElementsAre("error: RegisterPlayer, Subtopics missing.", "success"));
  EXPECT_EQ(LastRequest(),
            "POST /v1.8/test/user/addplayer" + kHeaders + "\n" +
                R"({"username":"Mia", "userId":"5", "SDKVersion":"5.0", "grade":"2", "gender":"female", )"
                R"("avatarIndex":3, "avatarName":"", "deviceId":"", "token":"", "mobileVersion":"Test OS 1.0", )"
                R"("game":"game", "level":1, "subject":"math", "language":"", "deviceModel":"Test Model", )"
                R"("timeZone":"4"})");

  // The registration above left no current player in PlayerManager, so this update fails until one
  // is saved below.
  owner.Start(PlayerInterface::UpdatePlayer(form, onInfo, onError, onSuccess));
  EXPECT_THAT(Reports(), ElementsAre("error: RegisterPlayer (updatePlayer), no player."));
  PlayerManager::Instance().SaveCurrentPlayer({{"8"}});
  // An empty list counts as present, so no missing-subtopics error comes this time.
  AnswerNext(R"({"subtopics":[]})");
  owner.Start(PlayerInterface::UpdatePlayer(form, onInfo, onError, onSuccess));
  EXPECT_THAT(Reports(), ElementsAre("success"));
  EXPECT_FALSE(LastRequest().contains("defaultSubtopicId"));
  // The reply holds no name, so "Mia" can only come from the form.
  EXPECT_EQ(PlayerInterface::GetPlayerName(), "Mia");
}

TEST_F(Legacy, OnlyTheLatestSubtopicChangeWaitsTheWholeMinute) {
  // With no network, the empty subtopic is refused at once, while "a" and "b" keep waiting. One of
  // them gives up within 59 seconds and the other by 61, which brackets the minute.
  device.SetReachable(false);
  for (const char* subtopic : {"", "a", "b"}) {
    owner.Start(PlayerInterface::GetInstance().SetPlayerSubtopic(subtopic, "", "", {}, "", "", onInfo, onError));
  }
  EXPECT_THAT(Reports(), ElementsAre("error: SetPlayerSubtopic, subtopicId is null or empty."));
  clock.Wait(59);
  EXPECT_THAT(Reports(), ElementsAre(kOffline));
  clock.Wait(2);
  EXPECT_THAT(Reports(), ElementsAre(kOffline));
}

TEST_F(Legacy, ABadSubtopicListLeavesTheStoredOne) {
  const QString good = R"([{"subtopic_id":"a"}])";
  for (const QString& reply : {good, QString("{}")}) {
    AnswerNext(reply);
    // The & in the language must go out as %26, or it would start a new query parameter.
    PlayerInterface::GetInstance().FetchSubtopicsProgression(&owner, "2", "math", "a&b", onInfo, onSuccess);
    clock.Settle();
  }
  EXPECT_THAT(Reports(), ElementsAre("success", "info: The reply is not a list of subtopics"));
  EXPECT_EQ(LastRequest(), "GET /apis/v2.0/question/progression?grade=2&subject=math&language=a%26b" + kHeaders);
  // The list is kept in a file and in the preferences, and the bad second reply must change
  // neither copy.
  EXPECT_EQ(Files::Read(PersistentDataPath() + "/subtopic_id.json"), good.toUtf8());
  EXPECT_EQ(Prefs().GetString("allSubtopicsData"), good);
}

TEST_F(Legacy, AFailedBundleDownloadFinishesAndThenReports) {
  AnswerNext(R"({"message":"No bundle"})", 404);
  SetupInterface::DownloadAssetBundle(
      &owner, AssetBundleType::Sounds, {.playerId = "8", .userId = "5"}, onInfo, onError,
      [this](const auto& bundle, AssetBundleType, const QByteArray&) { reports.append(bundle ? "bundle" : "none"); });
  // The order matters: the bundle callback runs first, without a bundle, and the error follows
  // with the message from the reply.
  EXPECT_THAT(Reports(), ElementsAre("none", "error: No bundle"));
  EXPECT_TRUE(LastRequest().contains(R"({"eventType":"sounds", "playerId":"8", "grade":"0", )"));
}

TEST_F(Legacy, CrossPromotionSkipsWhatIsMalformed) {
  CrossPromotionInterface& promotion = CrossPromotionInterface::GetInstance();
  promotion.CrossPromotionGamesRecievedEvent.Subscribe(&owner, [this](const std::vector<CrossPromotionGame>& games) {
    for (const CrossPromotionGame& game : games) reports.append(game.Id + ' ' + game.Link);
  });
  promotion.CrossPromotionSettingsReceivedEvent.Subscribe(&owner, [this](const JsonValue&) { onSuccess(); });
  // The first entry has only an id and the second is not an object, so both are skipped. The game
  // name passed to the call is appended to the link of the third.
  AnswerNext(R"([{"id":1},7,{"id":2,"name":"n","iconLink":"i","link":"https://x/?from="}])");
  owner.Start(promotion.GetCrossPromotionGames("game"));
  EXPECT_THAT(Reports(), ElementsAre("2 https://x/?from=game"));

  // The %1 marks where one more member can go. Filled with nothing, it leaves the settings
  // incomplete, so no event is raised and nothing is stored.
  const QString settings = R"({"crosspromotionSettings":{"active":true,"link":"l","maxTimesInDay":3%1}})";
  AnswerNext(settings.arg(""));
  owner.Start(promotion.GetCrossPromotionSettings("", "", "", "", "", ""));
  EXPECT_TRUE(Reports().isEmpty());
  EXPECT_FALSE(Prefs().HasKey("crossPromotionActive"));
  // The body is complete and is accepted in spite of status 500.
  AnswerNext(settings.arg(R"(,"afterAppSessionsCount":2)"), 500);
  owner.Start(promotion.GetCrossPromotionSettings("", "", "", "", "", ""));
  EXPECT_THAT(Reports(), ElementsAre("success"));
  EXPECT_EQ(Prefs().GetInt("crossPromotionDisplayLimit"), 3);

  EXPECT_TRUE(CrossPromotionInterface::IsOpenableLink("market://details?id=x"));
  EXPECT_FALSE(CrossPromotionInterface::IsOpenableLink("file:///bin/sh"));
  EXPECT_FALSE(CrossPromotionInterface::IsOpenableLink("smb://host/share"));
}

TEST_F(Legacy, ASummaryIsReadPastItsBadMembers) {
  BrenzoError::BrenzoErrorEvent.Subscribe(&owner,
                                          [this](const BrenzoError& error) { reports.append(error.ErrorMessage); });
  // Each list holds something of its own kind: a number in place of an object, a grade that is not
  // whole, a usable share of 0.5, and an operation without "Levels". The three faults are raised
  // as events, and the share still arrives.
  AnswerNext(R"({"summary":[3,{"grade":1.5}],"subjects":[{"subject":"math","correct":0.5}],
      "operations":[{"levelsCovered":1,"totalLevelsCount":2,"playerId":8,"operation":"add"}]})");
  StatisticInterface::GetInstance().CurrentSubjectPercentage(
      &owner, {{"8"}}, [this](double share) { reports.append(QString::number(share)); }, onInfo);
  EXPECT_THAT(Reports(), ElementsAre("ASummary Error, Hashtable is null.",
                                     "ASummary Error, Cannot parse 'Grade' element as Int32.",
                                     "OperationSummary Error, Hashtable does not contain 'Levels' element.", "0.5"));
  EXPECT_EQ(LastRequest(), "POST /v1.8/test/stats/getstat" + kHeaders + "\n" + R"({"playerId":"8", "subject":"math"})");
}

TEST_F(Legacy, AStatisticItemTakesTheTimeAfterTheSubAnswers) {
  // Two sub-answers meet three times. Times 1 and 2 go to the sub-answers in order, and the
  // remaining 3 becomes the time of the item itself.
  const StatItem item = StatisticManager::SaveStatisticItem(&owner, "8", "5.0", true, {}, {4, 5}, {1, 2, 3}, 1, "s");
  // Stops the test here if the size is wrong, because the next line indexes the second element.
  ASSERT_EQ(item.subquestions.size(), 2);
  EXPECT_EQ(item.subquestions[1].answertime, 2);
  EXPECT_EQ(item.answertime, 3);
  EXPECT_EQ(item.subject, "");
}

}  // namespace
}  // namespace brenzo
