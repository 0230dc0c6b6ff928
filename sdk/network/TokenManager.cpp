/*
 * Holds three secrets in memory and writes each change to the protected storage at once, so a
 * setter keeps both in step, while the getters read memory alone.
 */
#include "sdk/network/TokenManager.h"

#include "engine/storage/ProtectedStorage.h"
#include "sdk/core/Constants.h"
#include "sdk/network/Endpoint.h"

namespace brenzo {

void TokenManager::SetRefreshToken(const QString& value) {
  _refreshToken = value;
  Secrets().Set(Constants::Refresh_token, value);
}

void TokenManager::SetAuthToken(const QString& value) {
  _authToken = value;
  Secrets().Set(Constants::Auth_token, value);
}

void TokenManager::SetPassKey(const QString& value) {
  _passKey = value;
  Secrets().Set(Constants::Passkey, value);
}

// Assigning a fresh object empties the fields only, so the stored keys are deleted one by one
// afterwards.
void TokenManager::DeleteAll() {
  *this = {};
  for (const char* key : {Constants::Refresh_token, Constants::Auth_token, Constants::Passkey}) Secrets().Delete(key);
}

HttpRequest TokenManager::RefreshTokenReq(const QString& currentRefreshToken) {
  // The token is taken from the argument, not from the field.
  return Endpoint("/userservice/v1/refresh/token", "language").WithRefreshToken(currentRefreshToken).Get();
}

}  // namespace brenzo
