/*
 * Handles two kinds of attribution. For adverts, the arrival of the dynamic texts starts a look-up
 * with the device's token, and the campaign found is logged as an event and marked as done.
 * Attribution data for the backend takes another path: PostData checks that the kind is enabled,
 * then a routine waits for the health check and sends it.
 */
#include "app/services/attribution/BrenzoAttributionManager.h"

#include <nlohmann/json.hpp>

#include "app/services/AppSession.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/device/Device.h"
#include "sdk/core/Json.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

// Any value except 0 marks the campaign as reported, since ReportCampaign compares with 0 only.
constexpr int kCampaignReported = 10;

void ReportCampaign(const QString& reply) {
  // A missing preference reads as 0, so the first usable reply passes and later ones stop here,
  // also in later runs of the app.
  if (BrenzoPlayerPrefs::GetIntPrefs(BrenzoPlayerPrefs::ASA_DATA) != 0) return;
  Log::Info("OnSuccessASAData " + reply);
  const JsonValue campaign = Json::JsonDecode(reply);
  // Leaves the preference unset, so a reply that is not a JSON object does not use up the single
  // report.
  if (!campaign.is_object()) return;

  EventParameters parameters;
  for (const auto& [name, value] : campaign.items()) {
    if (!value.is_null()) parameters.Set(QString::fromStdString(name), Json::Text(value));
  }
  Analytics().LogOnBoardingBrenzoEvent(EventName::ASACampaignData, parameters);
  BrenzoPlayerPrefs::SavePrefs(BrenzoPlayerPrefs::ASA_DATA, kCampaignReported);
}

// A failure takes precedence over the user: with UserID 0 a failed post gives ASADataFailure and a
// successful one AnonymousASAData, while a successful post with UserID 7 gives UserASAData.
void ReportPost(const BrenzoASABody& body, const SdkCall::Outcome& outcome) {
  const EventName success = body.UserID == 0 ? EventName::AnonymousASAData : EventName::UserASAData;
  Analytics().LogOnBoardingBrenzoEvent(outcome.failure ? EventName::ASADataFailure : success,
                                       {{BrenzoEventParameters::attribution_data, body.AttributionData},
                                        {BrenzoEventParameters::user_id, body.UserID},
                                        {BrenzoEventParameters::attribution_session, body.SessionID}});
}

// Takes the body by value because the routine goes on after PostData has returned; a reference to
// the caller's temporary would dangle after the first co_await.
Routine PostWhenHealthy(AttributionType type, BrenzoASABody body) {
  const bool isHealthy = co_await Sdk().GetBackendHealth();
  // The data is dropped when the backend is not healthy; nothing here tries again.
  if (!isHealthy) co_return;
  const SdkCall::Outcome outcome = co_await Sdk().PostASAData(body).Done();
  // Only advert data is reported to analytics. The outcome of a link post goes to the log alone.
  if (type == AttributionType::ASA) ReportPost(body, outcome);
  if (outcome.failure) {
    Log::Info("BrenzoAttributionManager: PostASADataFailure()  " + outcome.failure->text + "  responsecode " +
              QString::number(outcome.failure->status));
  } else {
    Log::Info("BrenzoAttributionManager: PostASAData()  " + outcome.reply);
  }
}

}  // namespace

// Anything but the exact text "ASA", including "asa" and the empty text, counts as FDL.
AttributionType BrenzoAttributionManager::GetAttributionType(const QString& text) {
  return text == "ASA" ? AttributionType::ASA : AttributionType::FDL;
}

// Lets through link data on Android only, and adds the current session and user. Other callers can
// use PostData directly, which has no such limit.
void BrenzoAttributionManager::PostAttributionData(AttributionType type, const QString& attributionData) {
  if (type != AttributionType::FDL || ThisDevice().Facts().platform != Platform::Android) return;
  PostData(Session().sessionId, type, attributionData, Sdk().GetUserID());
}

void BrenzoAttributionManager::PostData(const QString& sessionId, AttributionType type, const QString& attributionData,
                                        int userId) {
  const bool isAdvert = type == AttributionType::ASA;
  // Each kind has its own switch, so turning off dynamic links leaves advert attribution working.
  if (!(isAdvert ? Sdk().CanEnabledIOSAttribution() : Sdk().CanEnableVantorDynamicLink())) return;
  Start(PostWhenHealthy(type, {.SessionID = sessionId,
                               .AttributionData = attributionData,
                               .UserID = userId,
                               .GameID = AppSession::GameName(),
                               .SDKVersion = AppSession::kSdkVersion,
                               .FlowType = isAdvert ? "ASA" : "FDL"}));
}

// Success ends in ReportCampaign. A failure is only logged and leaves the preference at 0, so a
// later look-up can still report the campaign.
void BrenzoAttributionManager::OnSuccessToken(const QString& token) {
  Sdk().FetchASADetails(token).OnSuccess(this, ReportCampaign).OnFailure(this, [](const Failure& failure) {
    Log::Info("Not able to retrieve the data from Apple side");
    Log::Info("OnFailureASAData " + QString::number(failure.status));
  });
}

void BrenzoAttributionManager::OnFailureToken(const QString& text) { Log::Info("OnFailureToken  " + text); }

// Without a token there is nothing to look up. If the texts arrive again, the look-up runs again,
// and the preference checked in ReportCampaign keeps a campaign that is already marked from being
// logged twice.
void BrenzoAttributionManager::OnDynamicJsonLoaded(const QString& text) {
  Log::Info(" BrenzoAttributionManager DynamicJsonLoaded  " + text);
  // Only now are the backend chosen and the language known, which the look-up and its event need.
  if (const QString token = ThisDevice().Facts().attributionToken; !token.isEmpty()) OnSuccessToken(token);
}

BrenzoAttributionManager& Attribution() { return PerRun<BrenzoAttributionManager>(); }

}  // namespace brenzo
