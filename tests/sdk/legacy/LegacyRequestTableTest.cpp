/*
 * Calls the older request functions one at a time and compares the method, target, headers and
 * body that reach the backend with a fixed text. Most callbacks are empty because the replies
 * don't matter here. Bodies are compared as whole strings, so the order of keys, the blank after a
 * comma and the choice between number and text are all part of the check.
 */
#include "sdk/core/JsonHelper.h"
#include "sdk/manager/facades/SetupInterface.h"
#include "sdk/network/PlayerManager.h"
#include "sdk/network/UserManager.h"
#include "sdk/network/legacy/Backend.h"
#include "sdk/network/legacy/CrossPromotionManager.h"
#include "sdk/network/legacy/GoogleClassroomManager.h"
#include "sdk/network/legacy/LegacySetupRequests.h"
#include "tests/sdk/SdkTest.h"

namespace brenzo {
namespace {

const QString kPrefix = "/v1.8/test/";
const QString kJson = "\nContent-Type: application/json";
// The headers stand in alphabetical order because LastRequest() sorts them. It is built from
// kJson, which therefore has to be defined above it.
const QString kSdkAccount = "\nAccount: sdk-account\nAuthorization: sdk-password" + kJson;

// Pins what the legacy operations put on the wire. Each check follows the call that starts its request.
class LegacyRequests : public SdkTest {
 protected:
  // Settling lets the request go out before it is looked up. Only the latest request is compared,
  // so a call without its own check would go unnoticed.
  void ExpectSent(const QString& request) {
    clock.Settle();
    EXPECT_EQ(LastRequest(), request);
  }
  // These GET requests carry the JSON content type as well, though they have no body.
  void ExpectGet(const QString& target) { ExpectSent("GET " + target + kSdkAccount); }
  void ExpectPost(const QString& target, const QString& body) {
    ExpectSent("POST " + target + kSdkAccount + '\n' + body);
  }
};

TEST_F(LegacyRequests, SetupQueries) {
  // The paths don't share one root: some start with /apis, one with /v2.0 and others with kPrefix,
  // so each is written out as it is sent.
  SetupInterface::GetConnectivity(&owner, {});
  ExpectGet("/apis/health");
  SetupInterface::GetServerStatus(&owner, {});
  ExpectGet("/v2.0/server/status");
  SetupInterface::GetConfiguration(&owner, {});
  ExpectGet("/apis/v2.0/configuration");
  SetupInterface::GetLanguageJson(&owner, {});
  ExpectGet("/apis/v2.0/localisation?default=all");
  SetupInterface::GetRandomPassword(&owner, {});
  ExpectGet("/apis/v2.0/sample/key");
  SetupInterface::VeryifySDKVersion(&owner, "g", {});
  ExpectGet("/apis/v2.0/verify/version?gameid=g");
  // The "&" has to go out as %26, or the backend would read "b" as a parameter of its own.
  SetupInterface::GetGameJson(&owner, "g", "a&b", {});
  ExpectGet(kPrefix + "settings/gamejson?gameId=g&jsonName=a%26b");
  // The flag picks the target: true asks for the home screens, false for the user flows.
  SetupInterface::GetScreenData(&owner, "g", true, {}, {});
  ExpectGet(kPrefix + "settings/apphomescreens?gameId=g");
  SetupInterface::GetScreenData(&owner, "g", false, {}, {});
  ExpectGet(kPrefix + "settings/userflows?gameId=g");
  LegacySetupRequests::GetPlayerData("5");
  ExpectGet(kPrefix + "user/players?userId=5");
}

TEST_F(LegacyRequests, SetupPosts) {
  SetupInterface::GetDeviceEmail(&owner, "d", {});
  ExpectPost(kPrefix + "user/device-email", R"({"deviceId":"d"})");
  // The player id travels as text but the interests as numbers.
  SetupInterface::PostInterests(&owner, "8", {1, 5}, {});
  ExpectPost(kPrefix + "user/playerinterestsmapping", R"({"playerId":"8", "interests":[1, 5]})");
  SetupInterface::PutOnBoardingCollectionID(&owner, "5", "c", {});
  ExpectPost(kPrefix + "user/onboardingcollection", R"({"id":"5", "onboardingCollectionId":"c"})");
  SetupInterface::PutChurnCollectionID(&owner, "5", "c", {});
  ExpectPost(kPrefix + "user/churncollection", R"({"id":"5", "churnCollectionId":"c"})");
  SetupInterface::PostPasswordInfo(&owner, "5", "e", "p", {});
  ExpectPost("/apis/v2.0/password/info", R"({"user_id":"5", "email":"e", "password":"p"})");
  // The locale is put in lower case, and the grade is sent as a number.
  SetupInterface::FetchSoundAssetsURL(&owner, "os", AssetBundleType::Sounds, 2, "EN", {}, {});
  ExpectPost("/apis/v2.0/asset", R"({"os_version":"os", "event_type":"sounds", "grade":2, "locale":"en"})");
  // Here the grade 2 is sent as the text "2", while the time zone stays a number.
  SetupInterface::DownloadAssetBundle(&owner, AssetBundleType::SpriteSheets,
                                      {"8", "5", "d", "m", -4, "da", "os", "portrait", "g", 2}, {}, {}, {});
  ExpectPost(kPrefix + "settings/getAssetsBundle",
             R"({"eventType":"spritesheets", "playerId":"8", "grade":"2", "userId":"5", "deviceId":"d", )"
             R"("deviceModel":"m", "timeZone":-4, "language":"da", "OSVersion":"os", "orientation":"portrait", )"
             R"("gameName":"g"})");
  LegacySetupRequests::DownloadFAQ();
  // A request without parameters still posts an empty object.
  ExpectPost(kPrefix + "settings/getFaq", "{}");
}

TEST_F(LegacyRequests, Account) {
  // A false flag is sent as 0, not as the JSON word false.
  UserManager::CreateUser("e", "p", "5.0", "da-DK", false, "da", {});
  ExpectPost(kPrefix + "user/create", R"({"email":"e", "password":"p", "SDKVersion":"5.0", "locale":"da-DK", )"
                                      R"("termsConfirmed":0, "language":"da"})");
  // Takes no language, and "en" is sent even though the locale is "da-DK".
  UserManager::UpdateUser({{"5"}, "e", "p"}, "da-DK", true);
  ExpectPost(kPrefix + "user/updateuser",
             R"({"email":"e", "password":"p", "language":"en", "id":"5", "locale":"da-DK", "termsConfirmed":1})");
  UserManager::Login("e", "p", false, "5");
  ExpectPost(kPrefix + "user/login", R"({"email":"e", "password":"p", "language":"en", "skip":0, "oldUserId":"5"})");
  UserManager::SendResetPasswordEmail("e");
  ExpectPost(kPrefix + "user/requestReset", R"({"email":"e", "language":"en"})");
  // The code has to stay text, since a number would lose its leading zero.
  UserManager::VerifyCode("0123", "e");
  ExpectPost(kPrefix + "user/confirmAccount", R"({"code":"0123", "email":"e"})");
  UserManager::RequestGoogleCode("d", "g");
  ExpectPost(kPrefix + "google/requestPlusAuth", R"({"deviceId":"d", "game":"g"})");
  UserManager::LoginGoogle("d");
  ExpectPost(kPrefix + "google/login", R"({"deviceId":"d", "language":"en"})");
}

TEST_F(LegacyRequests, APlayerUpdateTakesTheGivenSubjectAndRoundsTheTimeZoneToEven) {
  // An offset of 5 * 3600 + 1800 seconds is 5.5 hours, which rounds to the even 6 and is sent as
  // text.
  device.now = QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800);
  const Player player{{"8"}, "s", 3, "Emma", "5", "Mia", 2, 1, GenderType::Female, SubjectType::Math};
  // The player's own subject is Math, so "prog" in the body can only come from the subject passed
  // in here.
  PlayerManager::UpdatePlayer(player, "d", "t", "g", "5.0", SubjectType::Programming, "da");
  ExpectPost(kPrefix + "user/updateplayer",
             R"({"username":"Mia", "userId":"5", "playerId":"8", "avatarIndex":3, "avatarName":"Emma", )"
             R"("SDKVersion":"5.0", "gender":"female", "grade":2, "language":"da", "subject":"prog", )"
             R"("mobileVersion":"Test OS 1.0", "deviceId":"d", "token":"t", "defaultSubtopicId":"s", "game":"g", )"
             R"("timeZone":"6", "deviceModel":"Test Model"})");
}

TEST_F(LegacyRequests, ClassroomAndCrossPromotion) {
  GoogleClassroomManager::GetGoogleClassroomCourses("d", "5");
  ExpectPost(kPrefix + "google/getcourses", R"({"deviceId":"d", "userId":"5"})");
  // The course comes before the user in the call but after it in the body.
  GoogleClassroomManager::GetGoogleClassroomStudents("d", "c", "5");
  ExpectPost(kPrefix + "google/getstudents", R"({"deviceId":"d", "userId":"5", "courseId":"c"})");
  GoogleClassroomManager::GetGoogleClassroomStudentStats("8");
  ExpectPost(kPrefix + "google/getstat", R"({"playerId":"8"})");
  // "Title" and "Text" are the two keys here that begin with a capital.
  GoogleClassroomManager::MakeGoogleClassroomAnnouncement("d", "c", "title", "text", "5");
  ExpectPost(kPrefix + "google/makeannouncement",
             R"({"deviceId":"d", "userId":"5", "courseId":"c", "Title":"title", "Text":"text"})");
  CrossPromotionManager::GetCrossPromotionGames();
  ExpectPost(kPrefix + "games", "{}");
  // The day is handed over and sent as text.
  CrossPromotionManager::GetCrossPromotionSettings("g", "os", "5", "da", "r", "3");
  ExpectPost(kPrefix + "settings/get",
             R"({"game":"g", "platform":"os", "userId":"5", "language":"da", "ruleId":"r", "day":"3"})");
}

TEST_F(LegacyRequests, PlainRequestsCarryNoSdkAccount) {
  // These calls are given a full address, and the request has neither the account headers nor a
  // content type.
  SetupInterface::GetParticularLanguageJsonData(&owner, ServerUrl() + "/da.json", {}, "da.json", "da");
  ExpectSent("GET /da.json");
  SetupInterface::DownloadSoundsViaUrl(&owner, ServerUrl() + "/sounds", "da", {});
  ExpectSent("GET /sounds");
  // The blank is sent as %20, not as "+".
  Backend::Query(ServerUrl() + "/find", QString("q"), QString("a b"));
  ExpectSent("GET /find?q=a%20b");

  // Has to come before the request, because it sets the answer to the next one that arrives.
  AnswerNext("Refused", 400);
  const Future<Backend::Result> result = Backend::Query1(ServerUrl() + "/post", JsonHelper::Table({{"a", 1}}));
  ExpectSent("POST /post" + kJson + '\n' + R"({"a":1})");
  // The result is ready without a further wait because ExpectSent has already settled the clock.
  ASSERT_TRUE(result.IsReady());
  // A refusal still gives a result: the flag is false and the value holds the body of the reply.
  EXPECT_FALSE(result.Value().Succeed);
  EXPECT_EQ(result.Value().Value, "Refused");
}

}  // namespace
}  // namespace brenzo
