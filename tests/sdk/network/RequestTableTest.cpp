/*
 * Checks the exact text of the HTTP requests that SDK calls send (verb, path, query, headers and
 * body) and whether the token offered in a reply replaces the SDK's own. Rows hand a deferred call
 * to a helper, which queues a reply, runs the call and compares the last request that the test
 * server saw. Later tests look at the escaping of query values, at a create call that sends
 * nothing, and at how the setup switches pick the server address. Rows in one table share a
 * runtime, so a token that one row leaves behind is still there for the next.
 */
#include "engine/storage/ProtectedStorage.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/core/Constants.h"
#include "sdk/manager/facades/SetupInterface.h"
#include "sdk/network/BrenzoBackend.h"
#include "sdk/network/SetupManager.h"
#include "tests/sdk/SdkTest.h"

namespace brenzo {
namespace {

// Starts at the equals sign because endpoints differ in the name of the language key: "interest?l"
// + kTail gives "interest?l=en_us&gameid=game&...", while other rows put "language" in front.
const QString kTail = "=en_us&gameid=game&version=5.0&platform=Android";
const QString kJson = "\nContent-Type: application/json";
// The order of the headers matters, since the whole request is compared as one text. The T is the
// token that the rows pass as their first argument.
const QString kAuthorised = "\nAuthorization: T" + kJson;

class Requests : public SdkTest {
 protected:
  // Says whether the call is expected to store the Auth_token header of its reply as the SDK's own
  // token.
  enum Reply { TokensIgnored, TokensKept };

  // Each reply offers a token of its own, so that the operations that take it over can be told from the others.
  void Expect(const std::function<SdkCall()>& operation, const QString& request, const QString& body = {},
              Reply tokens = TokensIgnored, const QString& reply = "{}") {
    // The number of requests so far makes the token unique, token-0 for the first. With one fixed
    // token, a call that ignores it would look as if it had kept it once an earlier row had stored
    // it.
    const std::string offered = "token-" + std::to_string(server.Requests().size());
    // The reply has to be queued before the operation runs, which is why the operation comes in as
    // a function.
    AnswerNext(reply, 200, {{"Auth_token", offered}});
    EXPECT_TRUE(Succeeds(operation())) << request.toStdString();
    // Without a body the text must end after the headers; an expected body follows them on a line
    // of its own.
    EXPECT_EQ(LastRequest(), body.isEmpty() ? request : request + '\n' + body);
    // Comparing the two truth values catches both mistakes: a token that should have been stored
    // and was not, and one that was stored although the call should leave it alone.
    EXPECT_EQ(Sdk().GetAuthToken().toStdString() == offered, tokens == TokensKept) << request.toStdString();
  }
  // For calls that are answered with a JSON array in place of an object. The offered token must be
  // ignored.
  void ExpectList(const std::function<SdkCall()>& operation, const QString& request, const QString& body = {}) {
    Expect(operation, request, body, TokensIgnored, "[]");
  }
};

// Delays the call until Expect has queued the reply. The lambda captures nothing, so the arguments
// cannot name local variables of the test.
#define CALL(...) [] { return Sdk().__VA_ARGS__; }

// The small differences between the rows are deliberate expectations: config takes gameID and
// language where splash takes gameid and l, and some rows have no platform or no Content-Type.
// Folding them into one pattern would stop the test from seeing a changed key.
TEST_F(Requests, SetupAndContent) {
  const QString get = "GET /apis/productservice/v1/";
  const QString post = "POST /apis/productservice/v1/";
  Expect(CALL(BackendServerStatus()), "GET /apis/v1/server/status" + kJson);
  // The reply repeats en_us, the language that the rows below expect in their queries, so taking
  // it over cannot change them.
  Expect(CALL(LangConverter("da-DK", "g", "4.2")),
         get + "locale/converter?q=da-DK&gameid=g&sdk=4.2&platform=Android" + kJson, {}, TokensIgnored,
         R"({"language":"en_us"})");
  Expect(CALL(GetConfiguration("g")), get + "config?gameID=g&language=en_us&version=5.0&platform=Android" + kJson);
  Expect(CALL(SplashVideo("g", "m")), get + "splash?gameid=g&l=en_us&mode=m&version=5.0&platform=Android" + kJson);
  ExpectList(CALL(GetAllFlagNList("g", "m")),
             "GET /apis/userservice/v1/language?gameid=g&l=en_us&mode=m&version=5.0&platform=Android" + kJson);
  // The version and os come from the arguments, 4.2 and ios, and not from the 5.0 and Android that
  // other rows carry.
  Expect(CALL(ForcedUpdate("g", "4.2", "ios")), get + "game/version?gameid=g&version=4.2&os=ios&l=en_us" + kJson);
  ExpectList(CALL(DynamicLanguageJson("g")), get + "game/json?gameid=g&l=en_us&version=5.0&platform=Android" + kJson);
  ExpectList(CALL(SelectPlayerInterest()), get + "interest?l" + kTail + kJson);
  ExpectList(CALL(AvailableGradeForPlayer()), get + "grade?l" + kTail + kJson);
  ExpectList(CALL(AvailableSubjectsForPlayer()), get + "subject?l" + kTail + kJson);
  Expect(CALL(GameRecommendation("T", "g", "7", "ios")),
         get + "recommendation/game?gameid=g&pid=7&os=ios&l=en_us&version=5.0" + kAuthorised);
  // The two languages are independent: the query keeps the en_us of the setup while the body
  // carries the da of the argument.
  Expect(CALL(GetAssetsBundle({"ios", "sounds", 2, "da", "math"})), post + "asset/bundle?language" + kTail,
         R"({"os_version":"ios","event_type":"sounds","grade":2,"locale":"da","subject":"math"})");
  Expect(CALL(GetVideosDetail("T", {7}, "g", "ios")), post + "videos?gameid=g&os=ios&l=en_us&version=5.0" + kAuthorised,
         R"({"pid":7})");
  // The one row in this test whose reply token must be taken over.
  Expect(CALL(PostVideoConsumedLength("T", {3, 40, 7})), post + "videos/consumed?l" + kTail + kAuthorised,
         R"({"VideoID":3,"ScreenTime":40,"PlayerID":7})", TokensKept);
  Expect(CALL(PostASAData({"s", "d", 9, "g", "5.0", "FDL"})), "POST /apis/userservice/v1/attribution?language" + kTail,
         R"({"SessionID":"s","AttributionData":"d","UserID":9,"GameID":"g","SDKVersion":"5.0","FlowType":"FDL"})");
  // The raw token is the whole body, without quotes or a JSON object around it, although the
  // header says JSON. The path starts with /api and not /apis.
  Expect(CALL(FetchASADetails("raw+token")), "POST /api/v1/" + kJson, "raw+token");

  // This call returns a future instead of an SdkCall, so Expect cannot run it. Settle lets the
  // request finish before the value is read.
  const Future<bool> healthy = Sdk().GetBackendHealth();
  clock.Settle();
  EXPECT_TRUE(healthy.Value());
  EXPECT_EQ(LastRequest(), "GET /apis/productservice/health" + kJson);
}

// Requesting a one-time password and resetting a password must leave the stored token alone; the
// other calls here take over the one in the reply.
TEST_F(Requests, Account) {
  // The leading space lets a row put its verb directly in front: "PUT" + base gives "PUT
  // /apis/userservice/v1/".
  const QString base = " /apis/userservice/v1/";
  // The initialiser stops at the sixth value, yet the body has a seventh member,
  // onboarding_collection_id: a member that was not given is sent, not left out. The é stays as it
  // is, since only query values are percent-escaped.
  Expect(CALL(Create(SdkEntities::USER, BrenzoUserAPIBodyDTO{"é@x.dk", "da", "da-DK", "g", "5.0", 1})),
         "POST" + base + "register?language" + kTail + kJson,
         R"({"email":"é@x.dk","language":"da","locale":"da-DK","game":"g","sdk_version":"5.0","terms_confirmed":1,)"
         R"("onboarding_collection_id":""})",
         TokensKept);
  // The password has three characters, p, a quote and a backslash. In the JSON body the last two
  // each get a backslash, which makes five.
  Expect(CALL(UserLogin({"e", "p\"\\"})), "POST" + base + "login?l" + kTail + kJson,
         R"({"email":"e","password":"p\"\\"})", TokensKept);
  Expect(CALL(GenerateOTP({"g", "e"})), "POST" + base + "login/generate_otp?l" + kTail + kJson,
         R"({"gameid":"g","email":"e"})");
  // The code travels as text, so 0123 keeps its leading zero.
  Expect(CALL(VerifyOTP({"g", "e", "0123"})), "POST" + base + "login/verify_otp?l" + kTail + kJson,
         R"({"gameid":"g","email":"e","otp":"0123"})", TokensKept);
  Expect(CALL(ResetPassword({"e"})), "PUT" + base + "password/reset?l" + kTail, R"({"email":"e"})");
  Expect(CALL(GetUserProfile("T")), "GET" + base + "user?language" + kTail + kAuthorised, {}, TokensKept);
  Expect(CALL(UserLangChange("T", {"da"})), "PUT" + base + "user/language?language" + kTail + kAuthorised,
         R"({"language":"da"})", TokensKept);
  // Needs both tokens, each in its own header. The body is filled by position, with the new
  // password first, so swapped arguments would still compile.
  Expect(CALL(UserPassChange("T", {"new", "old"}, "R")),
         "PUT" + base + "password/change?language" + kTail + kAuthorised + "\nrefresh_token: R",
         R"({"newPassword":"new","oldPassword":"old"})", TokensKept);
  // Both refresh calls must send this same request.
  const QString refresh = "GET" + base + "refresh/token?language" + kTail + kJson + "\nrefresh_token: R";
  Expect(CALL(GetRefreshToken("R")), refresh, {}, TokensKept);
  Expect(CALL(GetRefreshTokenExtension("R")), refresh, {}, TokensKept);
}

// None of these calls may take over the token of its reply.
TEST_F(Requests, Children) {
  const QString put = "PUT /apis/userservice/v1/";
  const QString rest = "?language" + kTail + kAuthorised;
  // CreatePlayer takes its token from the secret store and not from its argument. That is why T is
  // stored first, and why the row passes another text and still expects "Authorization: T".
  Secrets().Set("Auth_token", "T");
  // The values are matched to members by position, and neighbours differ so that a swap would
  // show: 3 must come out as avatar_index and 1 as level.
  Expect(CALL(CreatePlayer("not this one",
                           {"Mia", "female", 2, "math", "Emma", 3, 1, "os", "da", "g", "d", "m", "2", "5.0"})),
         "POST /apis/userservice/v1/player" + rest,
         R"({"nickname":"Mia","gender":"female","grade":2,"subject":"math","avatar_name":"Emma","avatar_index":3,)"
         R"("level":1,"os_version":"os","language":"da","game":"g","device_id":"d","device_model":"m",)"
         R"("time_zone":"2","sdk_version":"5.0"})");
  Expect(CALL(UpdatePlayer("T", {7, "Mia", "female", 2, "math", "Emma", 3})), put + "player" + rest,
         R"({"id":7,"nickname":"Mia","gender":"female","grade":2,"subject":"math","avatar_name":"Emma",)"
         R"("avatar_index":3})");
  Expect(CALL(PlayerLangChange("T", {7, "da"})), put + "player/language" + rest, R"({"id":7,"language":"da"})");
  Expect(CALL(PlayerQuestionFrequency("T", {7, 4})), put + "question/frequency" + rest, R"({"id":7,"frequency":4})");
  Expect(CALL(PlayerChangeSubject("T", {7, "prog"})), put + "player/subject" + rest, R"({"id":7,"subject":"prog"})");
  Expect(CALL(PlayerChangeSubtopic("T", {7, "s"})), put + "player/subtopic" + rest, R"({"id":7,"subtopic_id":"s"})");
  Expect(CALL(PlayerInterestSave("T", {7, {1, 5}})), put + "player/interest" + rest, R"({"id":7,"interests":[1,5]})");
  Expect(CALL(GetAllPlayersList("T")), "GET /apis/userservice/v1/player" + rest);
  // The two queries differ in service and in the language key: the subtopic comes from userservice
  // with language, the statistics from productservice with l.
  Expect(CALL(GetPlayerCurrentSubtopic("T", "7")),
         "GET /apis/userservice/v1/player/subtopic?playerId=7&language" + kTail + kAuthorised);
  Expect(CALL(GetPlayerStatistics("T", "7")),
         "GET /apis/productservice/v1/statistics?playerId=7&l" + kTail + kAuthorised);
}

TEST_F(Requests, Learning) {
  const QString post = "POST /apis/productservice/v1/";
  const QString rest = "?l" + kTail + kAuthorised;
  // Shared by two calls that must send the same request to the same path.
  const QString lab = R"({"language":"da","grade":2,"subject":"math"})";
  Expect(CALL(GetMathLabScreenData("T", {"da", 2, "math"})), post + "subject/description" + rest, lab);
  Expect(CALL(GetMathLabScreenDataProg("T", {"da", 2, "math"})), post + "subject/description" + rest, lab);
  Expect(CALL(ChangeMathlabTopic("T", {"da", 2, "math", "add"})), post + "subject/subtopic" + rest,
         R"({"language":"da","grade":2,"subject":"math","operation":"add"})");
  // The player's ID is text here, "7", while the player calls above send the number 7.
  ExpectList(CALL(GetTracingProgression("T", {"preschool", "7"})), post + "tracing/progression" + rest,
             R"({"subject":"preschool","playerID":"7"})");
  Expect(CALL(GetQuestFromCurrSubtopic("T", {"s"})), post + "question" + rest, R"({"subtopic_id":"s"})");
  Expect(CALL(FetchSubtopicsProgression("T", {"math", 2, "da"})), post + "question/progression" + rest,
         R"({"subject":"math","grade":2,"language":"da"})");
  // The answer time is a float: 1.1f widened to double is about 1.1000000238, and the JSON shows
  // those digits. Turning the member into a double would change the expected text to 1.1.
  Expect(CALL(SubmitSolution("T", {"7", "q", "s", "g", 1, 2, "practice", "math", "os", 1.1f, 1, "5.0", "id", "c"})),
         post + "solution" + rest,
         R"({"player_id":"7","question_id":"q","subtopic_id":"s","game":"g","answer":1,"grade":2,"mode":"practice",)"
         R"("subject":"math","platform":"os","answer_time":1.100000023841858,"attempts":1,"sdk_version":"5.0",)"
         R"("session_id":"id","category":"c"})");
  Expect(CALL(SubmitPreschoolSolution("T", {"preschool", "ABC", "A", "7", "9", "g", "da"})),
         post + "toddler/solution" + rest,
         R"({"subject":"preschool","sub_subject":"ABC","character":"A","player_id":"7","user_id":"9","game_id":"g",)"
         R"("language":"da"})");
}

// The percent sign in the value is ordinary text, so %20 must become %2520 while the real space
// becomes %20. Escaping twice would turn the ampersand into %2526 instead of %26.
TEST_F(Requests, QueryValuesAreEscapedOnceAndEmptyOnesKeepTheirKey) {
  // Replaces all the constants at once. Members that are not named fall back to their defaults,
  // which is why gameid, version and platform come out without a value.
  Constants::Instance() = {.ConvertedLang = "a&b=c#d%20 é"};
  ExpectList(CALL(AvailableGradeForPlayer()),
             "GET /apis/productservice/v1/grade?l=a%26b%3Dc%23d%2520%20%C3%A9&gameid=&version=&platform=" + kJson);
}

// With a kind other than the user, the call neither sends a request nor finishes, so code that
// waits for Done() gets no answer.
TEST_F(Requests, CreateWithAnotherKindSendsNothing) {
  const SdkCall call = Sdk().Create(SdkEntities::STATS, BrenzoPlayerCreateBody());
  // That something does not happen can only be seen after giving it time.
  clock.Wait(1);
  EXPECT_FALSE(call.Done().IsReady());
  EXPECT_TRUE(server.Requests().empty());
}

// The test switch wins over the local one, as the first choice shows with both set. With neither
// set, the production address is used, and the legacy path changes from v1.8/test to
// apis/v1.9/production.
TEST_F(Requests, TheSwitchesChooseTheBackend) {
  struct Choice {
    bool test;
    bool local;
    QString current;
    QString legacy;
  };
  // One address ends in a slash and the other does not; the expected URLs have a single slash at
  // the join in both cases.
  settings["TestServerUrl"] = "https://test.example";
  settings["ProductionServerUrl"] = "https://live.example/";
  for (const Choice& choice :
       {Choice{true, true, "https://test.example/apis/x", "https://test.example/v1.8/test/"},
        Choice{false, true, ServerUrl() + "/apis/x", ServerUrl() + "/v1.8/test/"},
        Choice{false, false, "https://live.example/apis/x", "https://live.example/apis/v1.9/production/"}}) {
    // Gives each choice a new runtime, started after the settings above were changed.
    RestartRuntime();
    SetupInterface::Setup(choice.test, choice.local, "game", "", "", "error");
    EXPECT_EQ(BrenzoBackend::Url("/x"), choice.current);
    // The legacy URL is kept in two parts, and only the joined text is checked.
    EXPECT_EQ(Backend::Instance().BrenzoBackendAddress + '/' + SetupManager::GetBaseUrl(), choice.legacy);
  }

  QString reported;
  // Subscribed before Setup, because the message is checked straight after the call with no frame
  // in between. Setup returns true even though it reports an error, so its result alone does not
  // show the problem.
  BrenzoError::BrenzoErrorEvent.Subscribe(&owner, [&](const BrenzoError& error) { reported = error.ErrorMessage; });
  EXPECT_TRUE(SetupManager::Instance().Setup(true, false, "", "", ""));
  EXPECT_EQ(reported, "brenzogamename");
}

}  // namespace
}  // namespace brenzo
