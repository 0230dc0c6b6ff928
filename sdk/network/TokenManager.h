#pragma once

#include "engine/network/HttpMessages.h"
#include "sdk/network/AManager.h"

namespace brenzo {

// Keeps the account's three secrets, each written through to the protected storage.
class TokenManager : public AManager<TokenManager> {
 public:
  const QString& RefreshToken() const { return _refreshToken; }
  const QString& AuthToken() const { return _authToken; }
  const QString& PassKey() const { return _passKey; }
  void SetRefreshToken(const QString& value);
  void SetAuthToken(const QString& value);
  void SetPassKey(const QString& value);
  // Deletes all three, here and in the storage.
  void DeleteAll();

  // The new tokens come in the reply's headers.
  static HttpRequest RefreshTokenReq(const QString& currentRefreshToken);

 private:
  QString _refreshToken;
  QString _authToken;
  QString _passKey;
};

}  // namespace brenzo
