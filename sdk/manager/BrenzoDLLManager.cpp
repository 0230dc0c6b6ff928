/*
 * Carries out the backend operations of the app. Nearly all have one shape: a facade builds an
 * HttpRequest, and Send or SendForTokens starts it with the kind of entity it concerns and returns
 * an SdkCall for the outcome. SubmitSolution differs in that it queues each answer behind the one
 * before, through _lastAnswer. ForgetAccount ends an account by raising the generation number in
 * the shared cache, which a queued answer compares before it is sent.
 */
#include "sdk/manager/BrenzoDLLManager.h"

#include <utility>

#include "sdk/core/Constants.h"
#include "sdk/manager/RequestTask.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/manager/facades/PlayerInterface.h"
#include "sdk/manager/facades/QuestionInterface.h"
#include "sdk/manager/facades/SetupInterface.h"
#include "sdk/manager/facades/StatisticInterface.h"
#include "sdk/manager/facades/TokenInterface.h"
#include "sdk/manager/facades/UserInterface.h"

namespace brenzo {

using enum SdkEntities;

BrenzoDLLManager& Sdk() { return BrenzoDLLManager::GetInstance(); }

BrenzoDLLManager::BrenzoDLLManager() {
  Log::Info("The central manager is created");
  // The first answer has no predecessor. Without a resolved future here it would wait for an
  // outcome that never comes, and every later answer with it.
  _lastAnswer.Resolve({});
}

void BrenzoDLLManager::SetRunningPlatform(const QString& platform) {
  Constants::Instance().platformName = platform;
  Log::Info("     " + platform);
}

// For requests whose replies must not touch the captured tokens.
SdkCall BrenzoDLLManager::Send(const HttpRequest& request, SdkEntities kind) {
  return StartRequestTask(this, request, kind, Tokens::Ignore);
}

// For requests whose replies may bring new tokens. Moving an operation from here to Send would
// leave the old ones in use after such a reply.
SdkCall BrenzoDLLManager::SendForTokens(const HttpRequest& request, SdkEntities kind) {
  return StartRequestTask(this, request, kind, Tokens::Capture);
}

// Set-up and content.

SdkCall BrenzoDLLManager::BackendServerStatus() { return Send(SetupInterface::BackendServerStatus(), SERVER_STATUS); }

SdkCall BrenzoDLLManager::LangConverter(const QString& locale, const QString& gameId, const QString& sdkVersion) {
  return Send(SetupInterface::LangConverter(locale, gameId, sdkVersion), LANG_CONVERT);
}

SdkCall BrenzoDLLManager::GetConfiguration(const QString& gameId) {
  return Send(SetupInterface::Configuration(gameId), GLOBAL_CONFIG);
}

SdkCall BrenzoDLLManager::SplashVideo(const QString& gameId, const QString& mode) {
  return Send(SetupInterface::SplashVideo(gameId, mode), SPLASH_VIDEO);
}

SdkCall BrenzoDLLManager::GetAllFlagNList(const QString& gameId, const QString& mode) {
  return Send(SetupInterface::GetAllFlagNList(gameId, mode), FLAG_LANG_LIST);
}

SdkCall BrenzoDLLManager::ForcedUpdate(const QString& gameId, const QString& sdkVersion, const QString& os) {
  return Send(SetupInterface::ForcedUpdate(gameId, sdkVersion, os), FORCED_APP_UPDATE);
}

SdkCall BrenzoDLLManager::DynamicLanguageJson(const QString& gameId) {
  return Send(SetupInterface::DynamicLanguage(gameId), DYNAMIC_LANG);
}

SdkCall BrenzoDLLManager::SelectPlayerInterest() {
  return Send(SetupInterface::SelectPlayerInterest(), PLAYER_INTEREST);
}

SdkCall BrenzoDLLManager::AvailableGradeForPlayer() { return Send(SetupInterface::AvailableGradeForPlayer(), GRADES); }

SdkCall BrenzoDLLManager::AvailableSubjectsForPlayer() {
  return Send(SetupInterface::AvailableSubjectsForPlayer(), SUBJECTS);
}

SdkCall BrenzoDLLManager::GetAssetsBundle(const BrenzoAssetAPIBody& body) {
  return Send(SetupInterface::GetAssetsBundle(body), ASSET_BUNDLE);
}

// Four strings in a row: a swapped pair still compiles, so check the order against the facade when
// changing either.
SdkCall BrenzoDLLManager::GameRecommendation(const QString& authToken, const QString& gameId, const QString& playerId,
                                             const QString& os) {
  return Send(SetupInterface::GameRecommendation(authToken, gameId, playerId, os), GAME_RECOMMENDATION);
}

SdkCall BrenzoDLLManager::GetVideosDetail(const QString& authToken, const BrenzoVideoContentAPIBody& body,
                                          const QString& gameId, const QString& os) {
  return Send(SetupInterface::GetVideosDetail(body, authToken, gameId, os), VIDEO_CONTENT);
}

// Token capture does not depend on the kind: this is not an account operation and passes DEFAUTLT,
// yet tokens in its reply are captured.
SdkCall BrenzoDLLManager::PostVideoConsumedLength(const QString& authToken, const BrenzoVideoConsumedAPIBody& body) {
  return SendForTokens(SetupInterface::PostVideoConsumedLength(body, authToken), DEFAUTLT);
}

SdkCall BrenzoDLLManager::PostASAData(const BrenzoASABody& body) {
  return Send(SetupInterface::PostASAData(body), DEFAUTLT);
}

SdkCall BrenzoDLLManager::FetchASADetails(const QString& asaToken) {
  return Send(SetupInterface::FetchASADetails(asaToken), DEFAUTLT);
}

// Runs as a task of its own that yields a plain bool, so there is no entity kind, token choice or
// SdkCall.
Future<bool> BrenzoDLLManager::GetBackendHealth() { return StartHealthTask(this, SetupInterface::BackendHealth()); }

// The account.

SdkCall BrenzoDLLManager::CreateUser(const BrenzoUserAPIBodyDTO& body) {
  return SendForTokens(UserInterface::CreateUser(body), USER);
}

SdkCall BrenzoDLLManager::UserLogin(const BrenzoLogInAPIBody& body) {
  return SendForTokens(UserInterface::UserLogIn(body), USER);
}

SdkCall BrenzoDLLManager::GenerateOTP(const BrenzoOTPGenerateAPIBody& body) {
  return Send(UserInterface::GenerateOTP(body), DEFAUTLT);
}

SdkCall BrenzoDLLManager::VerifyOTP(const BrenzoVerifyOTPAPIBody& body) {
  return SendForTokens(UserInterface::VerifyOTP(body), USER);
}

SdkCall BrenzoDLLManager::ResetPassword(const BrenzoResetPassAPIBody& body) {
  return Send(SetupInterface::ResetPassword(body), RESET_PASS);
}

SdkCall BrenzoDLLManager::GetUserProfile(const QString& authToken) {
  return SendForTokens(UserInterface::GetUserProfile(authToken), USER);
}

SdkCall BrenzoDLLManager::UserLangChange(const QString& authToken, const BrenzoUserLangChangeAPIBody& body) {
  return SendForTokens(UserInterface::UserLangChange(body, authToken), USER);
}

// The facade takes the body first and then both tokens. They are both strings, so the compiler
// will not notice if they change places.
SdkCall BrenzoDLLManager::UserPassChange(const QString& authToken, const BrenzoPassChangeAPIBody& body,
                                         const QString& currentRefToken) {
  return SendForTokens(UserInterface::UserPassChange(body, authToken, currentRefToken), USER);
}

SdkCall BrenzoDLLManager::GetRefreshToken(const QString& currentRefToken) {
  return SendForTokens(TokenInterface::GetRefreshToken(currentRefToken), TOKENS);
}

void BrenzoDLLManager::ForgetAccount() {
  SdkCache& cache = Cache();
  // Raised so that work begun for the old account can tell it is stale. The number has to live
  // outside AccountCache, or the assignment below would wipe it.
  ++cache.accountGeneration;
  // The cast limits the assignment to the AccountCache part and leaves the rest of the cache
  // standing. That is why the questions and the two counters are cleared separately. The queue in
  // _lastAnswer is kept too, so the next account's first answer still waits for the last one
  // given.
  static_cast<AccountCache&>(cache) = {};
  cache.questionsData.store(nullptr);
  ResetSubtopicQuestionIndex();
  ResetNoOfAskedQuest();
}

// The children.

SdkCall BrenzoDLLManager::UpdatePlayer(const QString& authToken, const BrenzoPlayerUpdateAPIBody& body) {
  return Send(PlayerInterface::UpdatePlayer(body, authToken), PLAYER);
}

SdkCall BrenzoDLLManager::PlayerLangChange(const QString& authToken, const BrenzoCurrPlayerLangChangeAPIBody& body) {
  return Send(PlayerInterface::PlayerLangChange(body, authToken), PLAYER);
}

SdkCall BrenzoDLLManager::PlayerQuestionFrequency(const QString& authToken,
                                                  const BrenzoQuestionFrequencyAPIBody& body) {
  return Send(PlayerInterface::PlayerQuestionFrequency(body, authToken), PLAYER);
}

SdkCall BrenzoDLLManager::PlayerChangeSubject(const QString& authToken, const BrenzoPlayerChangeSubjectAPIBody& body) {
  return Send(PlayerInterface::ChangeSubject(body, authToken), DEFAUTLT);
}

SdkCall BrenzoDLLManager::PlayerChangeSubtopic(const QString& authToken,
                                               const BrenzoPlayerChangeSubtopicAPIBody& body) {
  return Send(PlayerInterface::ChangeSubtopic(body, authToken), DEFAUTLT);
}

SdkCall BrenzoDLLManager::PlayerInterestSave(const QString& authToken, const BrenzoPlayerInterestAPIBody& body) {
  return Send(PlayerInterface::PlayerInterestSave(body, authToken), PLAYER_INTEREST_SAVE);
}

SdkCall BrenzoDLLManager::GetAllPlayersList(const QString& authToken) {
  return Send(PlayerInterface::GetPlayerList(authToken), ALL_PLAYERS);
}

SdkCall BrenzoDLLManager::GetPlayerCurrentSubtopic(const QString& authToken, const QString& playerId) {
  return Send(PlayerInterface::GetCurrentSubtopic(authToken, playerId), SUBTOPIC);
}

SdkCall BrenzoDLLManager::GetPlayerStatistics(const QString& authToken, const QString& playerId) {
  return Send(StatisticInterface::Statistics(authToken, playerId), STATS);
}

SdkCall BrenzoDLLManager::CreatePlayer(const QString& /*authToken*/, const BrenzoPlayerCreateBody& body) {
  return Send(PlayerInterface::CreatePlayer(body, GetAuthToken()), PLAYER);
}

// For any other kind the caller gets a fresh SdkCall with no request behind it, so code that waits
// for its outcome would wait forever.
SdkCall BrenzoDLLManager::Create(SdkEntities kind, const BrenzoUserAPIBodyDTO& body) {
  return kind == USER ? CreateUser(body) : SdkCall();
}

// No token needs to be passed on, since CreatePlayer ignores that argument and takes
// GetAuthToken().
SdkCall BrenzoDLLManager::Create(SdkEntities kind, const BrenzoPlayerCreateBody& body) {
  return kind == PLAYER ? CreatePlayer({}, body) : SdkCall();
}

// Learning.

SdkCall BrenzoDLLManager::GetMathLabScreenData(const QString& authToken, const BrenzoMathLabAPIBody& body) {
  // Emptied before sending, so that the previous data is not taken for the new while the request
  // is under way.
  Cache().mathLabDataContainer = {};
  return Send(SetupInterface::GetMathlabData(body, authToken), MATHLAB_DATA);
}

// The same request as GetMathLabScreenData, but with a container and a kind of its own, so that
// clearing one set of data leaves the other in place.
SdkCall BrenzoDLLManager::GetMathLabScreenDataProg(const QString& authToken, const BrenzoMathLabAPIBody& body) {
  Cache().mathLabDataContainerProg = {};
  return Send(SetupInterface::GetMathlabData(body, authToken), MATHLAB_DATA_PROG);
}

SdkCall BrenzoDLLManager::ChangeMathlabTopic(const QString& authToken, const BrenzoSelectedMathlabTopicAPIBody& body) {
  // The cached screen belongs to the topic being left. The container of GetMathLabScreenDataProg
  // is not cleared here.
  Cache().mathLabDataContainer = {};
  return Send(SetupInterface::ChangeMathlabTopic(body, authToken), MATHLAB_TOPIC);
}

SdkCall BrenzoDLLManager::GetTracingProgression(const QString& authToken, const BrenzoTracingProgressionAPIBody& body) {
  return Send(SetupInterface::GetTracingProgression(body, authToken), TRACING_PROGRESSION);
}

SdkCall BrenzoDLLManager::GetQuestFromCurrSubtopic(const QString& authToken, const BrenzoFetchQuestAPIBody& body) {
  return Send(QuestionInterface::GetQuestionFromSubtopic(body, authToken), QUESTIONS);
}

SdkCall BrenzoDLLManager::FetchSubtopicsProgression(const QString& authToken,
                                                    const BrenzoSubtopicProgressAPIBody& body) {
  return Send(QuestionInterface::FetchSubtopicsProgression(body, authToken), SUBTOPIC_PROGRESSION);
}

// Sent at once: it neither joins the queue of SubmitSolution nor triggers the delayed
// FinishedQuestion.
SdkCall BrenzoDLLManager::SubmitPreschoolSolution(const QString& authToken,
                                                  const BrenzoPreschoolSubmitSolutionAPIBody& body) {
  return Send(QuestionInterface::SubmitPreschoolSolution(body, authToken), DEFAUTLT);
}

SdkCall BrenzoDLLManager::SubmitSolution(const QString& authToken, const BrenzoSubmitSolutionAPIBody& body) {
  // Two answers of one frame, such as a coding puzzle's failed run and its solved one, would otherwise race each
  // other on parallel connections, and the backend would keep the wrong one last.
  const SdkCall call;
  // Built now rather than when its turn comes, so the request reflects the moment the answer was
  // given.
  const HttpRequest request = QuestionInterface::SubmitSolution(body, authToken);
  // If this is 3 and ForgetAccount raises it to 4 before the answer's turn, the call fails as
  // abandoned. Failing it also lets the next answer in line proceed.
  const int generation = Cache().accountGeneration;
  // The exchange makes this call the new tail and waits on the old one: with A, B and C given
  // quickly, B waits for A and C for B. The outcome of the predecessor is ignored, so a failed
  // answer does not block the next. Every path below must settle the call, or all later answers
  // would stall.
  std::exchange(_lastAnswer, call.Done()).Then(this, [this, call, request, generation](const SdkCall::Outcome&) {
    // An answer of an account that has been forgotten meanwhile is not sent under whatever account came after it.
    if (generation != Cache().accountGeneration) return call.Fail({.abandoned = true});
    // The caller already holds the outer call, so the outcome of the real request is copied to it;
    // that also releases the next answer.
    Send(request, QUESTION_SOLUTION).Done().Then(this, [call](const SdkCall::Outcome& outcome) {
      outcome.failure ? call.Fail(*outcome.failure) : call.Succeed(outcome.reply);
    });
  });
  // Stands outside the callbacks, so the delay runs from the submission even while the answer is
  // still waiting in line.
  QuestionInterface::GetInstance().DelayFinishedQuestion4(true);
  return call;
}

// The index is kept by the question facade and not in the cache, so ForgetAccount has to call this
// as well.
void BrenzoDLLManager::ResetSubtopicQuestionIndex() { QuestionInterface::ResetSubtopicQuestionIndex(); }

}  // namespace brenzo
