/*
 * Builds the requests for status checks, configuration, languages, content and password resets,
 * and reads their replies into records. A builder either lets Endpoint start from a path and a
 * key, or lists its whole query through WithOwnQuery; a token and a body follow where needed, and
 * the verb closes the chain. Language, version and platform come from the shared Constants
 * instance, so that must be filled before the builders that use them are called. The readers keep
 * nothing and know nothing of the request, so the caller has to pair the two.
 */
#include "sdk/network/endpoints/SetupEndpoints.h"

#include "sdk/core/BrenzoJsonHelper.h"
#include "sdk/core/Constants.h"
#include "sdk/network/Endpoint.h"

namespace brenzo {
namespace {

// These three read Constants anew at each call. A request therefore carries the values that hold
// when it is built: after a change of ConvertedLang the next request has the new language, but one
// already built keeps the old.
QString Language() { return Constants::Instance().ConvertedLang; }
QString Version() { return Constants::Instance().CurrentSDKVersion; }
QString PlatformName() { return Constants::Instance().platformName; }

}  // namespace

// The queries that are spelled out here are irregular, and the backend expects each exactly so.

HttpRequest SetupEndpoints::BackendServerStatus() { return Endpoint::WithOwnQuery("/v1/server/status", {}).Get(); }

HttpRequest SetupEndpoints::BackendHealth() { return Endpoint::WithOwnQuery("/productservice/health", {}).Get(); }

HttpRequest SetupEndpoints::SplashVideo(const QString& gameId, const QString& mode) {
  // The key is "gameid" in lower case here, while Configuration spells it "gameID"; the spellings
  // must not be unified, since each query goes out as listed.
  return Endpoint::WithOwnQuery("/productservice/v1/splash", {{"gameid", gameId},
                                                              {"l", Language()},
                                                              {"mode", mode},
                                                              {"version", Version()},
                                                              {"platform", PlatformName()}})
      .Get();
}

HttpRequest SetupEndpoints::GetAllFlagNList(const QString& gameId, const QString& mode) {
  // The five query entries match those of SplashVideo, but the path belongs to the user service
  // and not to the product service.
  return Endpoint::WithOwnQuery("/userservice/v1/language", {{"gameid", gameId},
                                                             {"l", Language()},
                                                             {"mode", mode},
                                                             {"version", Version()},
                                                             {"platform", PlatformName()}})
      .Get();
}

HttpRequest SetupEndpoints::ForcedUpdate(const QString& gameId, const QString& sdkVersion, const QString& os) {
  // The version comes from the caller and not from Version(), and the system goes under "os" where
  // most of the spelled-out queries have "platform".
  return Endpoint::WithOwnQuery("/productservice/v1/game/version",
                                {{"gameid", gameId}, {"version", sdkVersion}, {"os", os}, {"l", Language()}})
      .Get();
}

HttpRequest SetupEndpoints::Configuration(const QString& gameId) {
  // Two keys differ from the neighbouring queries: "gameID" has a capital D, and the language goes
  // under "language" instead of "l". With game 7 and language en, the query holds gameID=7 and
  // language=en.
  return Endpoint::WithOwnQuery(
             "/productservice/v1/config",
             {{"gameID", gameId}, {"language", Language()}, {"version", Version()}, {"platform", PlatformName()}})
      .Get();
}

HttpRequest SetupEndpoints::LangConverter(const QString& locale, const QString& gameId, const QString& sdkVersion) {
  // No language entry is sent, as the locale to be converted goes under "q" instead. The version
  // is the caller's and has the key "sdk", so this request does not depend on ConvertedLang or
  // CurrentSDKVersion, only on the platform name.
  return Endpoint::WithOwnQuery("/productservice/v1/locale/converter",
                                {{"q", locale}, {"gameid", gameId}, {"sdk", sdkVersion}, {"platform", PlatformName()}})
      .Get();
}

HttpRequest SetupEndpoints::DynamicLanguage(const QString& gameId) {
  return Endpoint::WithOwnQuery(
             "/productservice/v1/game/json",
             {{"gameid", gameId}, {"l", Language()}, {"version", Version()}, {"platform", PlatformName()}})
      .Get();
}

HttpRequest SetupEndpoints::LocalisationData(const QString& language) {
  // Here the roles are swapped: the language is the caller's, so texts can be asked for in a
  // language other than the current one, while the game id is taken from Constants.
  return Endpoint::WithOwnQuery("/productservice/v1/localisation", {{"l", language},
                                                                    {"gameid", Constants::Instance().CurrentGameID},
                                                                    {"version", Version()},
                                                                    {"platform", PlatformName()}})
      .Get();
}

HttpRequest SetupEndpoints::LanguagesForPlayerProduct() {
  // The second argument is "language" here but "l" in the three builders below, so it has to be
  // kept per path when one is copied.
  return Endpoint("/productservice/v1/language", "language").Get();
}

HttpRequest SetupEndpoints::AvailableSubjectsForPlayer() { return Endpoint("/productservice/v1/subject", "l").Get(); }

HttpRequest SetupEndpoints::AvailableGradeForPlayer() { return Endpoint("/productservice/v1/grade", "l").Get(); }

HttpRequest SetupEndpoints::SelectPlayerInterest() { return Endpoint("/productservice/v1/interest", "l").Get(); }

HttpRequest SetupEndpoints::GameRecommendation(const QString& authToken, const QString& gameId, const QString& playerId,
                                               const QString& os) {
  // The player id goes under "pid" here, whereas the statistics and subtopic requests name it
  // "playerId". There is no "platform" entry; the caller's "os" stands in its place.
  return Endpoint::WithOwnQuery(
             "/productservice/v1/recommendation/game",
             {{"gameid", gameId}, {"pid", playerId}, {"os", os}, {"l", Language()}, {"version", Version()}})
      .As(authToken)
      .Get();
}

HttpRequest SetupEndpoints::FetchASADetails(const QString& asaToken) {
  // This request bypasses Endpoint, so it gets neither a query nor a user token from here. The
  // base address comes from the "AdServicesUrl" setting, and the token itself, as UTF-8 bytes, is
  // the whole body rather than a field in a record.
  return BrenzoBackend::QueryPost(BrenzoBackend::AddressSetting("AdServicesUrl") + "/api/v1/", asaToken.toUtf8());
}

HttpRequest SetupEndpoints::ChangeMathlabTopic(const BrenzoSelectedMathlabTopicAPIBody& body,
                                               const QString& authToken) {
  return Endpoint("/productservice/v1/subject/subtopic", "l").As(authToken).Post(body);
}

HttpRequest SetupEndpoints::GetAssetsBundle(const BrenzoAssetAPIBody& body) {
  // WithoutContentType is called on the three Endpoint requests in this class that send a body but
  // no user token: this one, PostASAData and ResetPassword. It does not follow from the missing
  // token, as the log-in requests in UserEndpoints have no token either and do not call it.
  return Endpoint("/productservice/v1/asset/bundle", "language").WithoutContentType().Post(body);
}

HttpRequest SetupEndpoints::GetMathlabData(const BrenzoMathLabAPIBody& body, const QString& authToken) {
  return Endpoint("/productservice/v1/subject/description", "l").As(authToken).Post(body);
}

HttpRequest SetupEndpoints::GetTracingProgression(const BrenzoTracingProgressionAPIBody& body,
                                                  const QString& authToken) {
  return Endpoint("/productservice/v1/tracing/progression", "l").As(authToken).Post(body);
}

HttpRequest SetupEndpoints::GetVideosDetail(const BrenzoVideoContentAPIBody& body, const QString& authToken,
                                            const QString& gameId, const QString& os) {
  // A spelled-out query and a body go together here: game, system, language and version travel in
  // the address, and the body holds the rest.
  return Endpoint::WithOwnQuery("/productservice/v1/videos",
                                {{"gameid", gameId}, {"os", os}, {"l", Language()}, {"version", Version()}})
      .As(authToken)
      .Post(body);
}

HttpRequest SetupEndpoints::PostASAData(const BrenzoASABody& body) {
  return Endpoint("/userservice/v1/attribution", "language").WithoutContentType().Post(body);
}

HttpRequest SetupEndpoints::PostVideoConsumedLength(const BrenzoVideoConsumedAPIBody& body, const QString& authToken) {
  return Endpoint("/productservice/v1/videos/consumed", "l").As(authToken).Post(body);
}

HttpRequest SetupEndpoints::ResetPassword(const BrenzoResetPassAPIBody& body) {
  // No token is taken, so a reset can be asked for without being logged in;
  // UserEndpoints::UserPassChange is the counterpart that needs both tokens.
  return Endpoint("/userservice/v1/password/reset", "l").WithoutContentType().Put(body);
}

std::optional<std::vector<PlayerInterestData>> SetupEndpoints::FetchPlayerInterest(const QString& reply) {
  // The readers for lists go through ReadList and those for single objects through ReadObject.
  // Changing a record from one to the other also changes the return type, and so its callers.
  return BrenzoJsonHelper::ReadList<PlayerInterestData>(reply);
}

std::optional<std::vector<GradeObject>> SetupEndpoints::FetchAvailableGrades(const QString& reply) {
  return BrenzoJsonHelper::ReadList<GradeObject>(reply);
}

std::optional<std::vector<LanguageFlag>> SetupEndpoints::FetchAllLanguageFlagNList(const QString& reply) {
  return BrenzoJsonHelper::ReadList<LanguageFlag>(reply);
}

std::optional<std::vector<SubjectObject>> SetupEndpoints::FetchAvailableSubjects(const QString& reply) {
  return BrenzoJsonHelper::ReadList<SubjectObject>(reply);
}

std::optional<std::vector<DynamicJsonRootObject>> SetupEndpoints::CachedDynamicJsonData(const QString& reply) {
  return BrenzoJsonHelper::ReadList<DynamicJsonRootObject>(reply);
}

std::optional<std::vector<MetadataObjects>> SetupEndpoints::FetchMetadaValue(const QString& reply) {
  return BrenzoJsonHelper::ReadList<MetadataObjects>(reply);
}

std::optional<brenzo::GameRecommendation> SetupEndpoints::FetchGameRecomendation(const QString& reply) {
  // Inside this class the bare name GameRecommendation means the member function that builds the
  // request, so the record type has to be reached through the namespace.
  return ReadRecord<brenzo::GameRecommendation>(reply, JsonReader::General);
}

std::optional<TextMap> SetupEndpoints::CachedMathlabDataUpdated(const QString& reply) {
  // The reply becomes a TextMap and not a record with fixed fields. Like the reader above, it uses
  // ReadRecord with JsonReader::General instead of BrenzoJsonHelper.
  return ReadRecord<TextMap>(reply, JsonReader::General);
}

std::optional<VideoContentDTO> SetupEndpoints::FetchVideosListDetails(const QString& reply) {
  return BrenzoJsonHelper::ReadObject<VideoContentDTO>(reply);
}

std::optional<AssetBundleDTO> SetupEndpoints::FetchAssetBundleData(const QString& reply) {
  return BrenzoJsonHelper::ReadObject<AssetBundleDTO>(reply);
}

std::optional<SplashVideoObject> SetupEndpoints::SplashVideoData(const QString& reply) {
  return BrenzoJsonHelper::ReadObject<SplashVideoObject>(reply);
}

std::optional<BrenzoGlobalConfig> SetupEndpoints::FetchConfiguration(const QString& reply) {
  return BrenzoJsonHelper::ReadObject<BrenzoGlobalConfig>(reply);
}

std::optional<ForcedUpdateObj> SetupEndpoints::FetchForcedUpdate(const QString& reply) {
  return BrenzoJsonHelper::ReadObject<ForcedUpdateObj>(reply);
}

std::optional<CurrentLanguage> SetupEndpoints::FetchLang(const QString& reply) {
  return BrenzoJsonHelper::ReadObject<CurrentLanguage>(reply);
}

std::optional<ResetPasswordObj> SetupEndpoints::FetchResetPassResponse(const QString& reply) {
  return BrenzoJsonHelper::ReadObject<ResetPasswordObj>(reply);
}

std::optional<SelectedMathlabTopic> SetupEndpoints::CacheSelectedTopic(const QString& reply) {
  return BrenzoJsonHelper::ReadObject<SelectedMathlabTopic>(reply);
}

}  // namespace brenzo
