/*
 * Forwards events and user properties to the device's analytics once the dependency status is
 * Available, and queues nothing before that. Both event methods write a log line and end in
 * LogVantorEvent, which turns the parameters into plain pairs of texts.
 */
#include "app/services/analytics/VantorAnalytics.h"

#include "app/services/analytics/BrenzoEventParameters.h"
#include "app/services/attribution/BrenzoVantor.h"
#include "engine/device/Device.h"

namespace brenzo {
namespace {

bool IsAvailable() { return Vantor().GetDependencyStatus() == DependencyStatus::Available; }

// Gives the empty text for a screen without a value, so that the log line can still be put
// together.
QString PreviousScreen(const EventParameters& parameters) {
  return parameters.Value(BrenzoEventParameters::previous_screen).text.value_or("");
}

}  // namespace

void VantorAnalytics::LogBrenzoEvent(const QString& eventName, const EventParameters& parameters) {
  if (!IsAvailable()) return;
  Log::Info("<color=green> Event Name " + eventName + "   previous_screen" + PreviousScreen(parameters) + "</color>");
  LogVantorEvent(eventName, parameters);
}

void VantorAnalytics::LogOnBoardingBrenzoEvent(const QString& eventName, const EventParameters& parameters) {
  if (!IsAvailable()) return;
  Log::Info("<color=cyan> Event Name " + eventName + "   Previous Screen " + PreviousScreen(parameters) + "</color>");
  LogVantorEvent(eventName, parameters);
}

void VantorAnalytics::BrenzoLogInEvent(const EventParameters& userProperties) {
  if (!IsAvailable()) return;
  for (const auto& [name, value] : userProperties) {
    // A property without a value is skipped and not cleared, so a value set on the device earlier
    // stays.
    if (value.text) ThisDevice().SetAnalyticsProperty(name, *value.text);
  }
}

void VantorAnalytics::LogVantorEvent(const QString& eventName, const EventParameters& parameters) {
  // Checked again because this method is public and can be called without going through the two
  // above.
  if (!IsAvailable()) return;
  AnalyticsParameters texts;
  for (const auto& [name, value] : parameters) {
    if (value.text) texts.emplace_back(name, *value.text);
  }
  ThisDevice().LogAnalyticsEvent(eventName, texts);
}

}  // namespace brenzo
