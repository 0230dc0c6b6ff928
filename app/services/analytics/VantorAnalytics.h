#pragma once

#include "app/services/analytics/IAnalytics.h"

namespace brenzo {

// The adapter of the device's analytics service. Whatever comes before that service is available is dropped.
class VantorAnalytics : public IAnalytics {
 public:
  // The service itself is started by BrenzoVantor.
  void Init() override {}
  void LogBrenzoEvent(const QString& eventName, const EventParameters& parameters = {}) override;
  void LogOnBoardingBrenzoEvent(const QString& eventName, const EventParameters& parameters) override;
  void BrenzoLogInEvent(const EventParameters& userProperties) override;

  // Sends the event with exactly those parameters that have a value.
  static void LogVantorEvent(const QString& eventName, const EventParameters& parameters);
};

}  // namespace brenzo
