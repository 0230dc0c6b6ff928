#pragma once

#include <optional>

#include <QString>

namespace brenzo {

// The signed-in account as the maker's apps share it.
struct BrenzoAndroidAppsGroupBody {
  QString email;
  // The password or pass key with which to sign in again.
  QString password;
  QString refreshToken;
  QString authToken;
  // Of the app that wrote the record.
  QString gameName;
  QString lastTimeUpdated;
  bool signout = false;

  // Nothing unless the text is a JSON object.
  static std::optional<BrenzoAndroidAppsGroupBody> FromJson(const QString& text);
  // Members of the earlier text that this app does not know belong to other apps: they are carried over unchanged,
  // except that a sign-out empties them.
  QString ToJson(const QString& earlierText = {}) const;

  bool operator==(const BrenzoAndroidAppsGroupBody&) const = default;
};

// The record as it is read.
using AppsGroupDO = BrenzoAndroidAppsGroupBody;

}  // namespace brenzo
