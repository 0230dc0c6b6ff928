#pragma once

#include <QString>

namespace brenzo {

// What describes this run of the app to analytics and the backend. The setup controller keeps it up to date.
struct AppSession {
  static constexpr char kSdkVersion[] = "5.0";

  // A GUID; empty until the backend's health check has passed.
  QString sessionId;
  // The screen that the user reached last.
  QString previousScreen;
  bool isPortraitMode = true;

  // "portrait" or "landscape".
  QString Orientation() const;
  // "iOS", or "Android" on every other platform.
  static QString PlatformName();
  static QString GameName();
  // 0 for a preschool game, otherwise 1.
  static int GameSegment();
};

AppSession& Session();

}  // namespace brenzo
