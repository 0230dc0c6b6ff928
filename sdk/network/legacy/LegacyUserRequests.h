#pragma once

#include "sdk/core/OrderedMap.h"
#include "sdk/core/records/LocalRecords.h"
#include "sdk/network/legacy/Backend.h"

namespace brenzo {

// The legacy requests about the parent's account.
struct LegacyUserRequests {
  static LegacyRequest CreateUser(const QString& email, const QString& password, const QString& sdkVersion,
                                  const QString& locale, bool termsConfirmed, const QString& language,
                                  const TextMap& deeplinkInfo);
  static LegacyRequest UpdateUser(const User& user, const QString& locale, bool termsConfirmed);
  static LegacyRequest Login(const QString& email, const QString& password, bool skipSignup,
                             const QString& userIdFromSkip);
  static LegacyRequest SendResetPasswordEmail(const QString& email);
  static LegacyRequest VerifyCode(const QString& code, const QString& email);
  static LegacyRequest RequestGoogleCode(const QString& deviceId, const QString& game);
  static LegacyRequest LoginGoogle(const QString& deviceId);
};

}  // namespace brenzo
