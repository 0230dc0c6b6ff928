/*
 * Holds the fake device's longer answers: requests count themselves and reply from the fields that
 * a test has set, and analytics events are kept in order of arrival.
 */
#include "tests/support/headless/FakeDevice.h"

namespace brenzo {

std::optional<QString> RecordedEvent::Parameter(const QString& key) const {
  for (const auto& [parameter, value] : parameters) {
    if (parameter == key) return value;
  }
  return std::nullopt;
}

// Subscribers hear only of real changes, and IsReachable already gives the new value when they are
// called.
void FakeDevice::SetReachable(bool reachable) {
  if (std::exchange(_reachable, reachable) != reachable) ReachabilityChanged.Raise(reachable);
}

QStringList FakeDevice::EventNames() const {
  QStringList names;
  for (const RecordedEvent& event : events) names.append(event.name);
  return names;
}

std::optional<RecordedEvent> FakeDevice::LastEvent(const QString& name) const {
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    if (event->name == name) return *event;
  }
  return std::nullopt;
}

// Each request overwrites permissionGranted, so a refusal also withdraws a permission granted
// earlier.
Future<PermissionAnswer> FakeDevice::RequestPermission(const QString&) {
  ++permissionRequests;
  permissionGranted = permissionAnswer == PermissionAnswer::Granted;
  return Soon(permissionAnswer);
}

Future<bool> FakeDevice::LaunchReview() {
  ++reviewsLaunched;
  return Soon(reviewWorks);
}

void FakeDevice::LogAnalyticsEvent(const QString& name, const AnalyticsParameters& parameters) {
  events.push_back({name, parameters});
}

}  // namespace brenzo
