/*
 * Uses an event's number as the index into a table of names made from BRENZO_EVENT_NAMES, so the
 * numbers have to follow that list's order from 0.
 */
#include "app/services/analytics/EventName.h"

namespace brenzo {

QString ToString(EventName event) {
#define BRENZO_EVENT_TEXT(name) #name,
  static constexpr const char* kNames[] = {BRENZO_EVENT_NAMES(BRENZO_EVENT_TEXT)};
#undef BRENZO_EVENT_TEXT
  return kNames[static_cast<int>(event)];
}

}  // namespace brenzo
