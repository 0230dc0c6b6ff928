/*
 * Builds the requests for registering, logging in and changing an account, and reads a reply into
 * a User40. Registration, log-in and the two OTP steps take no token, since they come before there
 * is one; the profile, language and password requests need it. The caller sends what is returned.
 */
#include "sdk/network/endpoints/UserEndpoints.h"

#include "sdk/network/Endpoint.h"

namespace brenzo {

HttpRequest UserEndpoints::CreateUser(const BrenzoUserAPIBodyDTO& body) {
  return Endpoint("/userservice/v1/register", "language").Post(body);
}

HttpRequest UserEndpoints::UserLogIn(const BrenzoLogInAPIBody& body) {
  return Endpoint("/userservice/v1/login", "l").Post(body);
}

HttpRequest UserEndpoints::GenerateOTP(const BrenzoOTPGenerateAPIBody& body) {
  return Endpoint("/userservice/v1/login/generate_otp", "l").Post(body);
}

HttpRequest UserEndpoints::VerifyOTP(const BrenzoVerifyOTPAPIBody& body) {
  return Endpoint("/userservice/v1/login/verify_otp", "l").Post(body);
}

HttpRequest UserEndpoints::GetUserProfile(const QString& authToken) {
  return Endpoint("/userservice/v1/user", "language").As(authToken).Get();
}

HttpRequest UserEndpoints::UserLangChange(const BrenzoUserLangChangeAPIBody& body, const QString& authToken) {
  return Endpoint("/userservice/v1/user/language", "language").As(authToken).Put(body);
}

HttpRequest UserEndpoints::UserPassChange(const BrenzoPassChangeAPIBody& body, const QString& authToken,
                                          const QString& refreshToken) {
  // The only request here that carries two tokens: the refresh token is added beside the usual one
  // before Put closes the chain.
  return Endpoint("/userservice/v1/password/change", "language").As(authToken).WithRefreshToken(refreshToken).Put(body);
}

std::optional<User40> UserEndpoints::SaveUser(const QString& reply) {
  // Only reads the reply; the SaveUser overload in UserManager is the one that passes a record on
  // to Save.
  return ReadRecord<User40>(reply, JsonReader::General);
}

}  // namespace brenzo
