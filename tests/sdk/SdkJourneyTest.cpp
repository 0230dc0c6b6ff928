/*
 * Takes the SDK through whole user stories against a running local backend. Each step waits for
 * its reply, because the next one reads ids and tokens that the reply left in the SDK. Tests note
 * their passwords and tokens along the way, and after each test the captured log is searched for
 * them.
 */
#include "sdk/manager/facades/QuestionInterface.h"
#include "sdk/manager/facades/UserInterface.h"
#include "tests/sdk/SdkTest.h"

namespace brenzo {
namespace {

// The SDK against the real local backend, with no reply replaced.
class SdkJourney : public SdkTest {
 protected:
  static QString Token() { return Sdk().GetAuthToken(); }
  static QString PlayerId() { return QString::number(Sdk().GetCurrentPlayerID()); }

  // Takes the values of this moment, so it has to be called again after each step that may replace
  // a token.
  void NoteSecrets() { secrets << Token() << Sdk().GetRefreshToken() << Sdk().GetPassKey(); }

  void TearDown() override {
    // Shows that request lines do reach the log. Without them, finding no secret there would prove
    // nothing.
    ASSERT_TRUE(log.Contains("/apis/")) << "The most detailed level is not being captured";
    for (const QString& secret : secrets) EXPECT_FALSE(log.Contains(secret)) << secret.toStdString();
  }

  // Starts with the SDK account's password that Restart() hands to Setup.
  QStringList secrets{"sdk-password"};
};

TEST_F(SdkJourney, AFamilyRegistersLearnsAndIsKnownAfterARestart) {
  ASSERT_TRUE(Succeeds(Sdk().LangConverter("en-US", "game", "5.0")));
  // Filled by the reply to LangConverter, so it can't be read earlier.
  const QString language = Sdk().ConvertedCurrLang();
  ASSERT_TRUE(Succeeds(Sdk().CreateUser({.email = "parent@example.com", .language = language, .terms_confirmed = 1})));
  NoteSecrets();
  ASSERT_TRUE(Succeeds(Sdk().CreatePlayer(
      Token(),
      {.nickname = "Åse", .gender = "female", .grade = 1, .subject = "math", .level = 1, .language = language})));

  ASSERT_TRUE(Succeeds(Sdk().FetchSubtopicsProgression(Token(), {"math", 1, language})));
  ASSERT_TRUE(Succeeds(Sdk().GetPlayerCurrentSubtopic(Token(), PlayerId())));
  // Set by the call above. The question request, and the comparison with the next subtopic, build
  // on it.
  const QString subtopic = Sdk().GetCurrentPlayerSubtopicID();
  EXPECT_TRUE(Sdk().isSubtopicAvailable(subtopic));
  ASSERT_TRUE(Succeeds(Sdk().GetQuestFromCurrSubtopic(Token(), {subtopic})));
  // One answer of 1 and one of 0, which the statistics below turn into 2 questions and 50 percent.
  for (const int answer : {1, 0}) {
    const std::optional<Question> question = QuestionInterface::AskQuestion();
    ASSERT_TRUE(question);
    EXPECT_FALSE(question->answer.empty());
    ASSERT_TRUE(Succeeds(Sdk().SubmitSolution(Token(), {.player_id = PlayerId(),
                                                        .question_id = question->id,
                                                        .subtopic_id = question->subtopicId,
                                                        .answer = answer,
                                                        .grade = 1,
                                                        .subject = "math"})));
  }
  const QString next = Sdk().GetNextSubtopic().value();
  EXPECT_NE(next, subtopic);
  // Moves the child on, so that the value read back after the restart differs from the one the
  // child started with.
  ASSERT_TRUE(Succeeds(Sdk().PlayerChangeSubtopic(Token(), {Sdk().GetCurrentPlayerID(), next})));

  server.ExpireAccessTokens();
  // The old token has to be refused first, or the success after the refresh would not show that
  // the refresh did anything.
  EXPECT_TRUE(Finish(Sdk().GetPlayerStatistics(Token(), PlayerId())).failure.value().IsUnauthorised());
  // Without an argument GetRefreshToken reads the stored token; with one it sends the request that
  // renews the tokens.
  ASSERT_TRUE(Succeeds(Sdk().GetRefreshToken(Sdk().GetRefreshToken())));
  NoteSecrets();
  ASSERT_TRUE(Succeeds(Sdk().GetPlayerStatistics(Token(), PlayerId())));
  EXPECT_EQ(Sdk().NoOfMathsQuestionsStat(), 2);
  EXPECT_EQ(Sdk().MathsPercentage(), 50);

  // From here on, what the SDK knows comes from the stored data or from the backend. The email is
  // checked before any request is made.
  Restart();
  EXPECT_EQ(Sdk().GetUserEmailID(), "parent@example.com");
  ASSERT_TRUE(Succeeds(Sdk().GetUserProfile(Token())));
  ASSERT_TRUE(Succeeds(Sdk().GetAllPlayersList(Token())));
  EXPECT_EQ(Sdk().GetCurrentPlayerName(), "Åse");
  ASSERT_TRUE(Succeeds(Sdk().GetPlayerCurrentSubtopic(Token(), PlayerId())));
  EXPECT_EQ(Sdk().GetCurrentPlayerSubtopicID(), next);
  // Logs in with the stored email and password, which shows that the pair survived the restart and
  // still fits the account.
  EXPECT_TRUE(Succeeds(Sdk().UserLogin({Sdk().GetUserEmailID(), Sdk().GetUserPassword()})));
}

TEST_F(SdkJourney, AParentSignsUpAndLogsInByPasswordAndByCode) {
  const QString email = "parent@example.com";
  // Letters outside ASCII have to reach the backend the same way at registration and at login, or
  // the login below fails.
  const QString password = "blåbærgrød";
  const QString newPassword = "another-secret";
  secrets << password << newPassword;
  bool registered = false;
  UserInterface::GetInstance().RegisterNewUser(&owner, email, password, "5.0", "en-US", true, "en", {}, {},
                                               [&registered] { registered = true; });
  // This call reports through a callback and gives no SdkCall to finish, so the clock runs until
  // the flag is set. The callback holds a reference to the local flag.
  ASSERT_TRUE(clock.Until([&registered] { return registered; }));

  // The new password isn't in force yet, so this login has to fail, and with a message that can be
  // shown.
  EXPECT_FALSE(Finish(Sdk().UserLogin({email, newPassword})).failure.value().Message().isEmpty());
  ASSERT_TRUE(Succeeds(Sdk().UserLogin({email, password})));
  NoteSecrets();
  // The new password comes first and the current one second.
  ASSERT_TRUE(Succeeds(Sdk().UserPassChange(Token(), {newPassword, password}, Sdk().GetRefreshToken())));
  NoteSecrets();
  ASSERT_TRUE(Succeeds(Sdk().GenerateOTP({"game", email})));
  // The code is read from the newest mail in the backend's outbox, so the request for it has to
  // have finished.
  ASSERT_TRUE(Succeeds(Sdk().VerifyOTP({"game", email, QString::fromStdString(server.Outbox().back().code)})));
  NoteSecrets();
  ASSERT_TRUE(Succeeds(Sdk().ResetPassword({email})));
  EXPECT_NE(Sdk().ResetPassSuccessMsg().value(), "");
}

TEST_F(SdkJourney, TheBackendsContentFillsTheCache) {
  // No email is given here; the login below relies on the seeded default.
  server.SeedFamily({.password = "secret-word", .children = {{.subject = "preschool", .grade = 100}}});
  ASSERT_TRUE(Succeeds(Sdk().UserLogin({"parent@example.com", "secret-word"})));
  // Has to finish before the list of calls below is built, as that list reads the current player's
  // id.
  ASSERT_TRUE(Succeeds(Sdk().GetAllPlayersList(Token())));
  BrenzoDLLManager& sdk = Sdk();
  // The whole list is built before the loop waits for its first entry, so the calls are all made
  // up front and none may depend on the reply to another.
  for (const SdkCall& call :
       {sdk.BackendServerStatus(), sdk.GetConfiguration("game"), sdk.SplashVideo("game", "portrait"),
        sdk.ForcedUpdate("game", "5.0", "android"), sdk.DynamicLanguageJson("game"),
        sdk.GetAllFlagNList("game", "portrait"), sdk.SelectPlayerInterest(), sdk.AvailableGradeForPlayer(),
        sdk.AvailableSubjectsForPlayer(), sdk.GameRecommendation(Token(), "game", "0", "android"),
        sdk.GetVideosDetail(Token(), {sdk.GetCurrentPlayerID()}, "game", "android"),
        sdk.GetMathLabScreenData(Token(), {"en_us", 1, "math"}),
        sdk.GetTracingProgression(Token(), {"preschool", PlayerId()}),
        sdk.GetAssetsBundle({"android", "sounds", 100, "en_us", "preschool"})}) {
    EXPECT_TRUE(Succeeds(call));
  }
  EXPECT_TRUE(sdk.CanCreateDefaultPlayer());
  EXPECT_EQ(sdk.GetTracingABCKeys().size(), 26);
  EXPECT_THAT(sdk.PreschoolSubject().value(), testing::ElementsAre("ABC", "123"));
  // The getters read what the replies left in the cache, so a single empty one fails the check.
  EXPECT_FALSE(sdk.GetAllFlagIDS().empty() || sdk.InterestIDS().empty() || sdk.AvailableGrades().empty() ||
               sdk.VideosDetailIDs().empty() || sdk.GetMathlabValues().empty() || sdk.OnboardingImagesURL().empty() ||
               sdk.CurrentGameLink().isEmpty());

  std::size_t clips = 0;
  // The address comes from the GetAssetsBundle reply above. The callback writes to a local
  // variable, so the test waits here until the clips have arrived.
  sdk.DownloadMediaViaUrl(&owner, sdk.AssetbundleURL(), "",
                          [&clips](const AssetBundle& bundle) { clips = bundle.allAssets.size(); }, {});
  EXPECT_TRUE(clock.Until([&clips] { return clips > 0; }));
  EXPECT_TRUE(sdk.CheckSoundAssetsAvailable());
}

}  // namespace
}  // namespace brenzo
