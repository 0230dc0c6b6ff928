#pragma once

#include "app/services/analytics/IAnalytics.h"

namespace brenzo {

// The adapter of a second analytics service, to which nothing is sent.
class TallyoAnalytics : public IAnalytics {
 public:
  void Init() override {}
  void LogBrenzoEvent(const QString&, const EventParameters& = {}) override {}
  void LogOnBoardingBrenzoEvent(const QString&, const EventParameters&) override {}
  void BrenzoLogInEvent(const EventParameters&) override {}
};

}  // namespace brenzo
