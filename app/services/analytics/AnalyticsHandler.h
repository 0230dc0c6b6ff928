#pragma once

#include <memory>
#include <vector>

#include "app/services/analytics/BrenzoEventParameters.h"
#include "app/services/analytics/EventName.h"
#include "app/services/analytics/IAnalytics.h"

namespace brenzo {

// The single entry for analytics: adds the parameters that describe the session, the account and the device, and
// hands the event to every service. An event that brings one of those parameters itself is lost. Never pass a
// password or a token.
class AnalyticsHandler {
 public:
  using EventName = brenzo::EventName;

  AnalyticsHandler();

  void Init();

  void LogBrenzoEvent(EventName event, const EventParameters& parameters = {});
  // For a user who may have no account yet: without the user's id and e-mail and the player's id.
  void LogOnBoardingBrenzoEvent(EventName event, const EventParameters& parameters = {});
  // A table that the caller keeps is left empty, ready for its next event.
  void LogBrenzoEvent(EventName event, EventParameters& parameters);
  void LogOnBoardingBrenzoEvent(EventName event, EventParameters& parameters);
  // Sends the parameters as they are, without the common ones.
  void LogBrenzoEvent(EventName event, EventParameters& parameters, const QString& deviceId);

  // Sets user properties, after a log-in or a registration.
  void BrenzoLogInEvent(EventParameters userProperties);

 private:
  std::vector<std::unique_ptr<IAnalytics>> _analyticsServices;
};

AnalyticsHandler& Analytics();

inline void FireBrenzoEventEvent(EventName event, const EventParameters& parameters = {}) {
  Analytics().LogBrenzoEvent(event, parameters);
}

}  // namespace brenzo
