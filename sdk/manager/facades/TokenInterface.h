#pragma once

#include "sdk/manager/MonoInterface.h"
#include "sdk/network/TokenManager.h"

namespace brenzo {

// The facade of the token store.
class TokenInterface : public MonoInterface<TokenInterface> {
 public:
  static HttpRequest GetRefreshToken(const QString& currentRefreshToken) {
    return TokenManager::RefreshTokenReq(currentRefreshToken);
  }
};

}  // namespace brenzo
