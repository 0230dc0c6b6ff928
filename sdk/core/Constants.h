#pragma once

#include <QString>

#include "sdk/core/OrderedMap.h"

namespace brenzo {

// SDK-wide names, and the values that end most request addresses.
struct Constants {
  // The names of the three secrets, as reply headers and in the protected storage.
  static constexpr const char* Auth_token = "Auth_token";
  static constexpr const char* Refresh_token = "Refresh_token";
  static constexpr const char* Passkey = "Passkey";
  // Preference keys.
  static constexpr const char* EmailID = "Email_ID";
  static constexpr const char* UserID = "brenzo_userId";
  static constexpr const char* CurrentPlayerID = "CurrentPlayerID";

  static Constants& Instance();
  static QString PlatformQuery();

  // Language codes by the name of the system language.
  static const TextMap& ISOLanguages();
  static QString GetLanguage(const QString& systemLanguage);
  // The name of the device's language, as ISOLanguages has it.
  static QString SystemLanguage();

  QString ConvertedLang;
  QString CurrentGameID;
  QString CurrentSDKVersion;
  QString platformName;
};

}  // namespace brenzo
