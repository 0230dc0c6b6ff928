/*
 * Joins an event's own parameters with a common set that is built at the moment of sending, then
 * hands the result to each adapter in turn. Events of signed-in users, onboarding events and
 * log-in properties each use a different cut of that set. Join drops the whole event when a name
 * occurs on both sides; the version with a device id is the one path that goes round it.
 */
#include "app/services/analytics/AnalyticsHandler.h"

#include "app/services/AppSession.h"
#include "app/services/analytics/TallyoAnalytics.h"
#include "app/services/analytics/VantorAnalytics.h"
#include "app/services/localisation/DetectDeviceLanguage.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

namespace Name = BrenzoEventParameters;

// Built anew for each event, so the screen, the orientation and the account are those of the
// moment of the call. A current player is asked for only when there is at least one; otherwise the
// id is sent as 0.
EventParameters EventSet() {
  return {
      {Name::session_id, Session().sessionId},
      {Name::user_id, Sdk().GetUserID()},
      {Name::email_id, Sdk().GetUserEmailID()},
      {Name::current_player_id, Sdk().PlayersCount() > 0 ? Sdk().GetCurrentPlayerID() : 0},
      {Name::current_game, AppSession::GameName()},
      {Name::current_sdk_version, AppSession::kSdkVersion},
      {Name::current_language, Sdk().ConvertedCurrLang()},
      {Name::current_locale, DetectDeviceLanguage::GetLocale().toLower()},
      {Name::orientation, Session().Orientation()},
      {Name::current_osVersion, ThisDevice().Facts().operatingSystem},
      {Name::device_model, ThisDevice().Facts().model},
      {Name::previous_screen, Session().previousScreen},
      {Name::game_segment, AppSession::GameSegment()},
      {Name::current_platform, AppSession::PlatformName()},
  };
}

// A name removed here becomes free for the caller to supply.
EventParameters EventSetWithout(std::initializer_list<const char*> names) {
  EventParameters common = EventSet();
  for (const char* name : names) common.Remove(name);
  return common;
}

// Because user_id is left out, the attribution report can send its own user_id in an onboarding
// event. With the full set, that event would be dropped as a repeat.
EventParameters OnboardingSet() { return EventSetWithout({Name::user_id, Name::email_id, Name::current_player_id}); }
EventParameters LogInSet() { return EventSetWithout({Name::current_player_id, Name::previous_screen}); }

// Nothing when the two share a name.
std::optional<EventParameters> Join(EventParameters own, const EventParameters& common) {
  // An equal value makes no difference: an event that brings current_game is refused even if it
  // names the same game.
  for (const auto& [name, value] : common) {
    if (own.Contains(name)) {
      Log::Info("Not sent to analytics, because it repeats the common parameter " + name);
      return std::nullopt;
    }
    own.Set(name, value);
  }
  return own;
}

}  // namespace

AnalyticsHandler::AnalyticsHandler() {
  // The order here is the order in which the services receive each event.
  _analyticsServices.push_back(std::make_unique<VantorAnalytics>());
  _analyticsServices.push_back(std::make_unique<TallyoAnalytics>());
}

void AnalyticsHandler::Init() {
  for (const auto& service : _analyticsServices) service->Init();
}

void AnalyticsHandler::LogBrenzoEvent(EventName event, const EventParameters& parameters) {
  const auto all = Join(parameters, EventSet());
  if (!all) return;
  for (const auto& service : _analyticsServices) service->LogBrenzoEvent(ToString(event), *all);
}

void AnalyticsHandler::LogOnBoardingBrenzoEvent(EventName event, const EventParameters& parameters) {
  const auto all = Join(parameters, OnboardingSet());
  if (!all) return;
  for (const auto& service : _analyticsServices) service->LogOnBoardingBrenzoEvent(ToString(event), *all);
}

// Moves the contents out, so the caller's table is empty even if Join then refuses the event. The
// temporary that exchange returns cannot bind to a non-const reference, so the call goes to the
// const version; passing the table itself would call this method again without end.
void AnalyticsHandler::LogBrenzoEvent(EventName event, EventParameters& parameters) {
  LogBrenzoEvent(event, std::exchange(parameters, {}));
}

void AnalyticsHandler::LogOnBoardingBrenzoEvent(EventName event, EventParameters& parameters) {
  LogOnBoardingBrenzoEvent(event, std::exchange(parameters, {}));
}

// The device id is not used and only selects this version. The table is cleared after the loop,
// since the adapters still read it.
void AnalyticsHandler::LogBrenzoEvent(EventName event, EventParameters& parameters, const QString& /*deviceId*/) {
  for (const auto& service : _analyticsServices) service->LogBrenzoEvent(ToString(event), parameters);
  parameters = {};
}

// The set leaves out the current player and the previous screen, so these are set as user
// properties only if the caller brings them.
void AnalyticsHandler::BrenzoLogInEvent(EventParameters userProperties) {
  const auto all = Join(std::move(userProperties), LogInSet());
  if (!all) return;
  for (const auto& service : _analyticsServices) service->BrenzoLogInEvent(*all);
}

AnalyticsHandler& Analytics() { return PerRun<AnalyticsHandler>(); }

}  // namespace brenzo
