#pragma once

#include <optional>

#include "engine/network/HttpMessages.h"
#include "sdk/core/records/AccountBodies.h"
#include "sdk/core/records/AccountRecords.h"

namespace brenzo {

// The requests about the parent's account, and the reader of their replies.
struct UserEndpoints {
  static HttpRequest CreateUser(const BrenzoUserAPIBodyDTO& body);
  static HttpRequest UserLogIn(const BrenzoLogInAPIBody& body);
  static HttpRequest GenerateOTP(const BrenzoOTPGenerateAPIBody& body);
  static HttpRequest VerifyOTP(const BrenzoVerifyOTPAPIBody& body);
  static HttpRequest GetUserProfile(const QString& authToken);
  static HttpRequest UserLangChange(const BrenzoUserLangChangeAPIBody& body, const QString& authToken);
  static HttpRequest UserPassChange(const BrenzoPassChangeAPIBody& body, const QString& authToken,
                                    const QString& refreshToken);

  // Each reader gives nothing for a reply that is not of its shape.
  static std::optional<User40> SaveUser(const QString& reply);
};

}  // namespace brenzo
