/*
 * Lets AnalyticsHandler treat its services alike: it calls each through this interface with
 * parameters that are already complete.
 */
#pragma once

#include "app/services/analytics/EventParameters.h"

namespace brenzo {

// The adapter of one analytics service.
class IAnalytics {
 public:
  // The handler holds its adapters as unique_ptr to this class, so deleting them correctly needs a
  // virtual destructor.
  virtual ~IAnalytics() = default;

  virtual void Init() = 0;
  virtual void LogBrenzoEvent(const QString& eventName, const EventParameters& parameters) = 0;
  virtual void LogOnBoardingBrenzoEvent(const QString& eventName, const EventParameters& parameters) = 0;
  virtual void BrenzoLogInEvent(const EventParameters& userProperties) = 0;
};

}  // namespace brenzo
