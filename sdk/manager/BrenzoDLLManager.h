#pragma once

#include "sdk/core/SdkEntities.h"
#include "sdk/core/records/AccountBodies.h"
#include "sdk/core/records/ProductBodies.h"
#include "sdk/manager/MediaFiles.h"
#include "sdk/manager/MonoInterface.h"
#include "sdk/manager/SdkCall.h"
#include "sdk/manager/SharedAccount.h"
#include "sdk/manager/queries/AccountQueries.h"
#include "sdk/manager/queries/ConfigurationQueries.h"
#include "sdk/manager/queries/ContentQueries.h"
#include "sdk/manager/queries/MathlabQueries.h"
#include "sdk/manager/queries/ProgressQueries.h"
#include "sdk/manager/queries/StatisticQueries.h"
#include "sdk/manager/queries/TextQueries.h"

namespace brenzo {

struct HttpRequest;

// The app's one door to the backend. The operations here send a request and cache its reply; the base classes answer
// questions about that cache. Nothing is retried: renewing a token after a 401 is the caller's business, which is why
// every authorised operation takes the token first.
class BrenzoDLLManager : public MonoInterface<BrenzoDLLManager>,
                         public AccountQueries,
                         public ConfigurationQueries,
                         public ContentQueries,
                         public MathlabQueries,
                         public ProgressQueries,
                         public StatisticQueries,
                         public TextQueries,
                         public MediaFiles,
                         public SharedAccount {
 public:
  BrenzoDLLManager();

  // Names the platform in the query tail.
  void SetRunningPlatform(const QString& platform);

  // Set-up and content.
  SdkCall BackendServerStatus();
  SdkCall LangConverter(const QString& locale, const QString& gameId, const QString& sdkVersion);
  SdkCall GetConfiguration(const QString& gameId);
  SdkCall SplashVideo(const QString& gameId, const QString& mode);
  SdkCall GetAllFlagNList(const QString& gameId, const QString& mode);
  SdkCall ForcedUpdate(const QString& gameId, const QString& sdkVersion, const QString& os);
  SdkCall DynamicLanguageJson(const QString& gameId);
  SdkCall SelectPlayerInterest();
  SdkCall AvailableGradeForPlayer();
  SdkCall AvailableSubjectsForPlayer();
  SdkCall GetAssetsBundle(const BrenzoAssetAPIBody& body);
  SdkCall GameRecommendation(const QString& authToken, const QString& gameId, const QString& playerId,
                             const QString& os);
  SdkCall GetVideosDetail(const QString& authToken, const BrenzoVideoContentAPIBody& body, const QString& gameId,
                          const QString& os);
  SdkCall PostVideoConsumedLength(const QString& authToken, const BrenzoVideoConsumedAPIBody& body);
  SdkCall PostASAData(const BrenzoASABody& body);
  SdkCall FetchASADetails(const QString& asaToken);
  Future<bool> GetBackendHealth();

  // The account.
  SdkCall CreateUser(const BrenzoUserAPIBodyDTO& body);
  SdkCall UserLogin(const BrenzoLogInAPIBody& body);
  SdkCall GenerateOTP(const BrenzoOTPGenerateAPIBody& body);
  SdkCall VerifyOTP(const BrenzoVerifyOTPAPIBody& body);
  SdkCall ResetPassword(const BrenzoResetPassAPIBody& body);
  SdkCall GetUserProfile(const QString& authToken);
  SdkCall UserLangChange(const QString& authToken, const BrenzoUserLangChangeAPIBody& body);
  SdkCall UserPassChange(const QString& authToken, const BrenzoPassChangeAPIBody& body, const QString& currentRefToken);
  SdkCall GetRefreshToken(const QString& currentRefToken);
  using AccountQueries::GetRefreshToken;
  SdkCall GetRefreshTokenExtension(const QString& currentRefToken) { return GetRefreshToken(currentRefToken); }
  // For sign-out and reset: drops the captured tokens and all that is cached of the account, and abandons the
  // account's requests that are under way. The stored tokens are TokenManager's to delete.
  void ForgetAccount();

  // The children.
  SdkCall UpdatePlayer(const QString& authToken, const BrenzoPlayerUpdateAPIBody& body);
  SdkCall PlayerLangChange(const QString& authToken, const BrenzoCurrPlayerLangChangeAPIBody& body);
  SdkCall PlayerQuestionFrequency(const QString& authToken, const BrenzoQuestionFrequencyAPIBody& body);
  SdkCall PlayerChangeSubject(const QString& authToken, const BrenzoPlayerChangeSubjectAPIBody& body);
  SdkCall PlayerChangeSubtopic(const QString& authToken, const BrenzoPlayerChangeSubtopicAPIBody& body);
  SdkCall PlayerInterestSave(const QString& authToken, const BrenzoPlayerInterestAPIBody& body);
  SdkCall GetAllPlayersList(const QString& authToken);
  SdkCall GetPlayerCurrentSubtopic(const QString& authToken, const QString& playerId);
  SdkCall GetPlayerStatistics(const QString& authToken, const QString& playerId);
  // Sends the manager's own token, whichever one it is given.
  SdkCall CreatePlayer(const QString& authToken, const BrenzoPlayerCreateBody& body);
  // With a kind that is not the body's own (USER, PLAYER) nothing is sent and nothing is reported.
  SdkCall Create(SdkEntities kind, const BrenzoUserAPIBodyDTO& body);
  SdkCall Create(SdkEntities kind, const BrenzoPlayerCreateBody& body);

  // Learning.
  SdkCall GetMathLabScreenData(const QString& authToken, const BrenzoMathLabAPIBody& body);
  SdkCall GetMathLabScreenDataProg(const QString& authToken, const BrenzoMathLabAPIBody& body);
  SdkCall ChangeMathlabTopic(const QString& authToken, const BrenzoSelectedMathlabTopicAPIBody& body);
  SdkCall GetTracingProgression(const QString& authToken, const BrenzoTracingProgressionAPIBody& body);
  SdkCall GetQuestFromCurrSubtopic(const QString& authToken, const BrenzoFetchQuestAPIBody& body);
  SdkCall FetchSubtopicsProgression(const QString& authToken, const BrenzoSubtopicProgressAPIBody& body);
  SdkCall SubmitPreschoolSolution(const QString& authToken, const BrenzoPreschoolSubmitSolutionAPIBody& body);
  // Has the question facade raise FinishedQuestion(true) half a second later, whatever becomes of the request.
  // Answers reach the backend in the order in which they are given: each leaves once the one before has its outcome.
  SdkCall SubmitSolution(const QString& authToken, const BrenzoSubmitSolutionAPIBody& body);
  void ResetSubtopicQuestionIndex();

 private:
  SdkCall Send(const HttpRequest& request, SdkEntities kind);
  SdkCall SendForTokens(const HttpRequest& request, SdkEntities kind);

  // The outcome of the answer given last.
  Future<SdkCall::Outcome> _lastAnswer;
};

// The central manager of the running app.
BrenzoDLLManager& Sdk();

}  // namespace brenzo
