#pragma once

#include "app/frame/BrenzoScreenNames.h"
#include "app/services/AppSession.h"
#include "app/services/analytics/AnalyticsHandler.h"

namespace brenzo {

// Sends an event that names `screen` as the previous screen, which it stays.
inline void ReportFrom(const char* screen, EventName event, const EventParameters& parameters = {}) {
  Session().previousScreen = screen;
  Analytics().LogBrenzoEvent(event, parameters);
}

// Reports a list's first scroll, and the first time that it is scrolled to its end.
class ListScrollReports {
 public:
  // With a `screen`, that becomes the previous screen before each event.
  ListScrollReports(EventName scrolled, EventName reachedEnd, const char* screen = nullptr)
      : _scrolled(scrolled), _reachedEnd(reachedEnd), _screen(screen) {}

  // 1 is the top, 0 the bottom.
  void OnScrolled(double verticalPosition) {
    if (!std::exchange(_scrolledSent, true)) Send(_scrolled);
    if (verticalPosition <= kEndZone && !std::exchange(_reachedEndSent, true)) Send(_reachedEnd);
  }
  void Reset() { _scrolledSent = _reachedEndSent = false; }

 private:
  static constexpr double kEndZone = 0.1;

  void Send(EventName event) const { _screen ? ReportFrom(_screen, event) : Analytics().LogBrenzoEvent(event); }

  EventName _scrolled;
  EventName _reachedEnd;
  const char* _screen;
  bool _scrolledSent = false;
  bool _reachedEndSent = false;
};

}  // namespace brenzo
