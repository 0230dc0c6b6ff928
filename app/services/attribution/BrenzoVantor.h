#pragma once

#include "app/services/analytics/EventParameters.h"
#include "engine/core/Owner.h"

namespace brenzo {

enum class DependencyStatus { Unchecked, Available };

// Starts the device's analytics and dynamic-link service, and reports the link with which the app was opened.
class BrenzoVantor : private Owner {
 public:
  // Begins the service's start-up check, whose answer arrives a moment later.
  BrenzoVantor();

  DependencyStatus GetDependencyStatus() const { return _dependencyStatus; }

  void OnDynamicLink(const QString& link);
  // Reports the received link, if there is one, for that user or, with an empty id, for the session.
  void SendDynamicLinkData(const QString& userId);
  // Crash reports name no user.
  void SetCrashReportUserID(const QString& /*identifier*/) {}

  static QString DecodedURL(const QString& text);
  // Reads a text as a query. The values of a name that comes more than once are joined with ",".
  static TextMap GetNameValue(const QString& text);

 private:
  void OnDependenciesChecked();
  Routine SaveDynamicLinkData(QString link);

  DependencyStatus _dependencyStatus = DependencyStatus::Unchecked;
  QString _fullUrl;
  EventParameters _dynamicLinkData;
};

BrenzoVantor& Vantor();

}  // namespace brenzo
