/*
 * Sends replies through real requests and checks what they leave in the cache, the tokens and the
 * preferences. A readable reply is cached, and its tokens are kept, before the success handler
 * runs. An unreadable one, an error status or a missing response goes to the failure handler and
 * changes nothing. Forgetting the account abandons the account's requests that are still open, so
 * late replies cannot bring its data back. Finish() drives a call to its end and returns its
 * outcome.
 */
#include "engine/network/HttpMessages.h"
#include "engine/storage/Preferences.h"
#include "sdk/manager/RequestTask.h"
#include "sdk/manager/facades/QuestionInterface.h"
#include "sdk/network/TokenManager.h"
#include "tests/sdk/SdkTest.h"

namespace brenzo {
namespace {

using enum SdkEntities;
using Replies = SdkTest;

const backend::Headers kTokens{{"Auth_token", "A1"}, {"Refresh_token", "R1"}, {"Passkey", "P1"}};

// A reply kind, and a query that finds "7" once the good reply is cached.
struct Kind {
  SdkEntities kind;
  QString good;
  // Valid JSON of the right outer shape, but with one value of the wrong type or out of range.
  QString wronglyTyped;
  // Reads the cache at the moment it is called, so one row can be queried again after each bad
  // reply.
  std::function<QString()> query;
};

QString TextOf(const QString& text) { return text; }
QString TextOf(int number) { return QString::number(number); }
QString TextOf(const QStringList& texts) { return texts.join(','); }
// Gives only the first number, or an empty text if there is none.
QString TextOf(const std::vector<int>& numbers) { return numbers.empty() ? "" : TextOf(numbers.front()); }

// Takes variable arguments so that a comma inside the call does not split it. Whatever follows the
// call, such as value_or or a condition, becomes part of the returned expression.
#define QUERY(...) [] { return TextOf(Sdk().__VA_ARGS__); }

// In each row the good reply makes the query give "7". The number for PLAYER, 99999999999, is a
// valid JSON number but too large for 32 bits.
std::vector<Kind> ParsedKinds() {
  return {
      {USER, R"({"Id":7})", R"({"Id":"x"})", QUERY(UserIDPrefs())},
      {PLAYER, R"({"Id":7})", R"({"Id":99999999999})", QUERY(GetCurrentPlayerID())},
      {ALL_PLAYERS, R"({"players":[{"Id":7}]})", R"({"players":[1]})", QUERY(GetPlayerIDOfIndex(0).value_or(0))},
      {SUBTOPIC, R"({"Subtopic":"7"})", R"({"Subtopic":[]})", QUERY(GetCurrentPlayerSubtopicID())},
      {STATS, R"({"subjectStat":[{"amount":7}]})", R"({"subjectStat":{}})", QUERY(TotalAmountOfQuestionsStat())},
      {QUESTIONS, R"({"questionStyle":"7"})", R"({"qList":[{"answer":"x"}]})", QUERY(QuestionStyle())},
      {SUBTOPIC_PROGRESSION, R"({"questionprogressionlist":[{"subtopic_id":"7"}]})", R"({"questionprogressionlist":3})",
       QUERY(FirstMathSubtopic())},
      {TRACING_PROGRESSION, R"([{"SubSubject":"ABC","Played":{"7":{}}}])", R"([{"Played":[]}])",
       QUERY(GetTracingABCKeys())},
      {SPLASH_VIDEO, R"({"Version":7})", R"({"Version":{}})", QUERY(SplashVideoUrlVersion())},
      {PLAYER_INTEREST, R"([{"Id":1,"InterestID":7}])", "[[]]", QUERY(InterestIDS())},
      {MATHLAB_DATA, R"({"a":"7"})", R"({"a":{}})", QUERY(GetMathlabValues())},
      {MATHLAB_DATA_PROG, R"({"7":{"1":[]}})", R"({"a":{"1":2}})", QUERY(OperationListProg())},
      {MATHLAB_TOPIC, R"({"subtopic_id":"7"})", R"({"subtopic_id":[]})", QUERY(SelectedMathlabTopicID().value_or(""))},
      {GLOBAL_CONFIG, R"({"PlayerCount":7})", R"({"PlayerCount":[]})", QUERY(MaxPlayerCount())},
      {LANG_CONVERT, R"({"language":"7"})", R"({"language":{}})", QUERY(ConvertedCurrLang())},
      {RESET_PASS, R"({"Message":"7"})", R"({"Message":[]})", QUERY(ResetPassSuccessMsg().value_or(""))},
      {DYNAMIC_LANG, R"([{"Data":[{"Key":"k","Value":7}]}])", R"([{"Data":"x"}])", QUERY(LocalizeText("k"))},
      {GRADES, R"([{"Grade":7}])", R"([{"Grade":"x"}])", QUERY(AvailableGradeInt())},
      {SUBJECTS, R"([{"SubjectName":"7"}])", R"([{"SubSubjectList":1}])", QUERY(AvailableSubjects())},
      {FORCED_APP_UPDATE, R"({"forceUpdate":true})", R"({"forceUpdate":"x"})", QUERY(IsForceUpdate() ? 7 : 0)},
      {GAME_RECOMMENDATION, R"({"current":{"Version":7}})", R"({"current":1})", QUERY(GameRecommendationVersion())},
      {ASSET_BUNDLE, R"({"FileURL":"7"})", R"({"Grade":"x"})", QUERY(AssetbundleURL())},
      {FLAG_LANG_LIST, R"([{"ID":7}])", "[true]", QUERY(GetAllFlagIDS())},
      {VIDEO_CONTENT, R"({"video":[{"Id":7}]})", R"({"page":[]})", QUERY(VideosDetailIDs())},
  };
}

TEST_F(Replies, OneThatCannotBeReadFailsAndChangesNothing) {
  // Nesting this deep could exhaust the stack of a recursive parser. The text is tried both alone
  // and inside an unknown member, because skipped content has to be parsed too.
  constexpr int kDepth = 100'000;
  const QString deep = QString("[").repeated(kDepth) + QString("]").repeated(kDepth);
  for (const Kind& row : ParsedKinds()) {
    SCOPED_TRACE(row.good.toStdString());
    const auto send = [&](const QString& body, const backend::Headers& headers) {
      AnswerNext(body, 200, headers);
      return Finish(StartRequestTask(&owner, {.url = ServerUrl() + "/any"}, row.kind, Tokens::Capture));
    };
    // Caches the good reply first, so that there is something a bad one could damage.
    ASSERT_FALSE(send(row.good, {}).failure);
    const QJsonObject preferences = Prefs().All();

    // Swaps the outer shape: a kind that expects a list gets an object, and the other way round.
    const QString otherShape = row.good.startsWith('[') ? "{}" : "[]";
    for (const QString& bad : QStringList{"", "null", "7", "<html>", row.good.chopped(1), otherShape, row.wronglyTyped,
                                          deep, "{\"x\":" + deep + ",\"y\":1}"}) {
      // The bad replies carry tokens, the good one did not. An empty token at the end therefore
      // shows that headers of unreadable replies are not kept.
      const std::optional<Failure> failure = send(bad, kTokens).failure;
      ASSERT_TRUE(failure) << bad.left(40).toStdString();
      EXPECT_EQ(failure->status, 200);
      // Compares inside EXPECT_TRUE, so a mismatch does not print a text of 200,000 characters.
      EXPECT_TRUE(failure->text == bad);
      EXPECT_EQ(row.query(), "7");
    }
    EXPECT_EQ(Prefs().All(), preferences);
    EXPECT_EQ(Sdk().GetAuthToken(), "");
  }
}

TEST_F(Replies, AnErrorStatusOrNoResponseReachesOnlyTheFailureHandler) {
  std::vector<Failure> failures;
  const auto logIn = [&] {
    Finish(Sdk().UserLogin({}).OnSuccess(&owner, [] { FAIL(); }).OnFailure(&owner, [&](const Failure& failure) {
      failures.push_back(failure);
    }));
  };
  // The failed reply carries an id and tokens as well, and the checks below show that neither is
  // taken over.
  AnswerNext(R"({"Id":7,"Message":"No"})", 400, kTokens);
  logIn();
  server.Drop("*");
  logIn();

  ASSERT_EQ(failures.size(), 2);
  EXPECT_TRUE(failures[0].IsBadRequest());
  EXPECT_EQ(failures[0].Message(), "No");
  // Status 0 means that no response arrived.
  EXPECT_EQ(failures[1].status, 0);
  EXPECT_FALSE(Sdk().HasUserSignedUp());
  EXPECT_EQ(Sdk().GetAuthToken(), "");

  // The health check turns a missing response into the value false instead of a failure.
  const Future<bool> healthy = Sdk().GetBackendHealth();
  clock.Settle();
  EXPECT_FALSE(healthy.Value());
}

TEST_F(Replies, TokensAreKeptBeforeTheHandlerRunsAndSurviveEmptyHeaders) {
  QString seen;
  AnswerNext(R"({"Id":7})", 200, kTokens);
  Finish(Sdk().UserLogin({}).OnSuccess(&owner, [&] { seen = Sdk().GetAuthToken() + Sdk().UserIDPrefs(); }));
  // "A1" is the token and "7" the user id, so both were in place when the handler ran.
  EXPECT_EQ(seen, "A17");

  // Header names match regardless of case. The empty Passkey and the absent Refresh_token leave
  // the earlier values standing, so P1 and R1 are still there after the restart.
  AnswerNext("", 200, {{"auth_token", "A2"}, {"Passkey", ""}});
  EXPECT_TRUE(Succeeds(Sdk().GetRefreshToken("R1")));
  Restart();
  EXPECT_EQ(Sdk().GetAuthToken(), "A2");
  EXPECT_EQ(Sdk().GetRefreshToken(), "R1");
  EXPECT_EQ(Sdk().GetUserPassword(), "P1");
}

TEST_F(Replies, HandlersEndWithTheirOwnerButTheReplyIsStillCached) {
  AnswerNext(R"({"PlayerCount":4})");
  const SdkCall call = Sdk().GetConfiguration("game").OnSuccess(&owner, [](const QString&) { FAIL(); });
  // Ends the owner while the request is still open. The handler must not run, yet the reply is
  // still cached.
  owner.EndAll();
  Finish(call);
  EXPECT_EQ(Sdk().MaxPlayerCount(), 4);
}

TEST_F(Replies, NothingOfAForgottenAccountRemainsOrComesBack) {
  const backend::Family family = server.SeedFamily({.password = "secret-word", .children = {{}}});
  ASSERT_TRUE(Succeeds(Sdk().UserLogin({"parent@example.com", "secret-word"})));
  ASSERT_TRUE(Succeeds(Sdk().GetAllPlayersList(Sdk().GetAuthToken())));
  // These three requests are still open when the account is forgotten. The first two belong to the
  // account and are abandoned, while the list of grades does not and completes.
  const SdkCall profile = Sdk().GetUserProfile(Sdk().GetAuthToken());
  const SdkCall players = Sdk().GetAllPlayersList(Sdk().GetAuthToken());
  const SdkCall grades = Sdk().AvailableGradeForPlayer();

  Sdk().ForgetAccount();
  TokenManager::Instance().DeleteAll();
  Prefs().DeleteAll();

  EXPECT_TRUE(Finish(profile).failure.value().abandoned);
  EXPECT_TRUE(Finish(players).failure.value().abandoned);
  EXPECT_TRUE(Succeeds(grades));
  EXPECT_FALSE(Sdk().HasUserSignedUp());
  EXPECT_EQ(Sdk().PlayersCount() + Sdk().GetCurrentPlayerID(), 0);
  EXPECT_EQ(Sdk().GetAuthToken() + Sdk().GetRefreshToken() + Sdk().GetPassKey(), "");
}

TEST_F(Replies, AnAnswerStillWaitingWhenTheAccountIsForgottenNeverLeaves) {
  // The second answer waits until the first is done, so the server sees one request. Forgetting
  // the account abandons both, the one under way and the one not yet sent.
  const SdkCall first = Sdk().SubmitSolution("T", {.answer = 0});
  const SdkCall second = Sdk().SubmitSolution("T", {.answer = 1});
  Sdk().ForgetAccount();
  EXPECT_TRUE(Finish(first).failure.value().abandoned);
  EXPECT_TRUE(Finish(second).failure.value().abandoned);
  EXPECT_EQ(server.Requests("/v1/solution").size(), 1);
}

TEST_F(Replies, FinishedQuestionComesHalfASecondAfterSendingEvenWhenTheRequestFails) {
  std::vector<bool> raised;
  QuestionInterface::GetInstance().FinishedQuestion.Subscribe(&owner, [&](bool correct) { raised.push_back(correct); });
  server.Fail("*", 500);
  Sdk().SubmitSolution("T", {.answer = 0});
  Sdk().SubmitPreschoolSolution("T", {});
  // The event is due half a second after sending: nothing has come at 0.4 seconds, and it is there
  // at 0.6. The two submissions raise one event between them, although the server fails every
  // request.
  clock.Wait(0.4);
  EXPECT_TRUE(raised.empty());
  clock.Wait(0.2);
  EXPECT_EQ(raised, std::vector{true});
}

}  // namespace
}  // namespace brenzo
