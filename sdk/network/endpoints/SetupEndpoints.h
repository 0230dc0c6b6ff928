/*
 * Declares stateless builders that return an HttpRequest for the caller to send, and readers that
 * turn reply text into optional records. Some builders take the game, system or version as
 * arguments, while others read such values from Constants in their bodies, so a signature does not
 * show everything that a request depends on. Nothing ties a reader to a builder in the types: both
 * sides meet only in the reply's text.
 */
#pragma once

#include <optional>

#include "engine/network/HttpMessages.h"
#include "sdk/core/records/AccountBodies.h"
#include "sdk/core/records/AccountRecords.h"
#include "sdk/core/records/ConfigurationRecords.h"
#include "sdk/core/records/ContentRecords.h"
#include "sdk/core/records/MathlabRecords.h"
#include "sdk/core/records/ProductBodies.h"
#include "sdk/core/records/TextRecords.h"

namespace brenzo {

// The requests for set-up and content, and the readers of their replies.
struct SetupEndpoints {
  // The two status checks carry no query, token or body, so they can be built before Constants is
  // filled.
  static HttpRequest BackendServerStatus();
  static HttpRequest BackendHealth();
  static HttpRequest SplashVideo(const QString& gameId, const QString& mode);
  static HttpRequest GetAllFlagNList(const QString& gameId, const QString& mode);
  // The caller supplies the version to be checked; the language is still taken from Constants.
  static HttpRequest ForcedUpdate(const QString& gameId, const QString& sdkVersion, const QString& os);
  static HttpRequest Configuration(const QString& gameId);
  // Takes the raw locale, and needs no converted language to have been set beforehand.
  static HttpRequest LangConverter(const QString& locale, const QString& gameId, const QString& sdkVersion);
  static HttpRequest DynamicLanguage(const QString& gameId);
  // Only the language is a parameter; the game id, version and platform come from Constants.
  static HttpRequest LocalisationData(const QString& language);
  static HttpRequest LanguagesForPlayerProduct();
  static HttpRequest AvailableSubjectsForPlayer();
  static HttpRequest AvailableGradeForPlayer();
  static HttpRequest SelectPlayerInterest();
  // The token comes first here, while in the builders that take a body it follows the body. The
  // parameters are strings throughout, so the compiler does not notice swapped arguments.
  static HttpRequest GameRecommendation(const QString& authToken, const QString& gameId, const QString& playerId,
                                        const QString& os);
  // The argument is sent as the request's body and is not the user's token.
  static HttpRequest FetchASADetails(const QString& asaToken);
  static HttpRequest ChangeMathlabTopic(const BrenzoSelectedMathlabTopicAPIBody& body, const QString& authToken);
  static HttpRequest GetAssetsBundle(const BrenzoAssetAPIBody& body);
  static HttpRequest GetMathlabData(const BrenzoMathLabAPIBody& body, const QString& authToken);
  static HttpRequest GetTracingProgression(const BrenzoTracingProgressionAPIBody& body, const QString& authToken);
  // The game and system go into the query and not into the body, which is why they are separate
  // parameters.
  static HttpRequest GetVideosDetail(const BrenzoVideoContentAPIBody& body, const QString& authToken,
                                     const QString& gameId, const QString& os);
  static HttpRequest PostASAData(const BrenzoASABody& body);
  static HttpRequest PostVideoConsumedLength(const BrenzoVideoConsumedAPIBody& body, const QString& authToken);
  static HttpRequest ResetPassword(const BrenzoResetPassAPIBody& body);

  // Each reader gives nothing for a reply that is not of its shape.
  static std::optional<std::vector<PlayerInterestData>> FetchPlayerInterest(const QString& reply);
  static std::optional<std::vector<GradeObject>> FetchAvailableGrades(const QString& reply);
  static std::optional<std::vector<LanguageFlag>> FetchAllLanguageFlagNList(const QString& reply);
  static std::optional<std::vector<SubjectObject>> FetchAvailableSubjects(const QString& reply);
  static std::optional<std::vector<DynamicJsonRootObject>> CachedDynamicJsonData(const QString& reply);
  static std::optional<std::vector<MetadataObjects>> FetchMetadaValue(const QString& reply);
  // The namespace is needed because the builder of the same name, declared above, hides the record
  // type inside this struct.
  static std::optional<brenzo::GameRecommendation> FetchGameRecomendation(const QString& reply);
  static std::optional<TextMap> CachedMathlabDataUpdated(const QString& reply);
  static std::optional<VideoContentDTO> FetchVideosListDetails(const QString& reply);
  static std::optional<AssetBundleDTO> FetchAssetBundleData(const QString& reply);
  static std::optional<SplashVideoObject> SplashVideoData(const QString& reply);
  static std::optional<BrenzoGlobalConfig> FetchConfiguration(const QString& reply);
  static std::optional<ForcedUpdateObj> FetchForcedUpdate(const QString& reply);
  static std::optional<CurrentLanguage> FetchLang(const QString& reply);
  static std::optional<ResetPasswordObj> FetchResetPassResponse(const QString& reply);
  // It stores no topic: the record is only returned, and keeping it is up to the caller.
  static std::optional<SelectedMathlabTopic> CacheSelectedTopic(const QString& reply);
};

}  // namespace brenzo
