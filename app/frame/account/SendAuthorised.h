#pragma once

#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

// Sends a request with the current access token. After a 401 it renews the tokens and sends the request once more;
// a second 401 is an ordinary failure. When the tokens cannot be renewed the app resets to the signed-out state, and
// the caller hears nothing. Neither does it when the account is signed out meanwhile.
SdkCall SendAuthorised(const Owner* owner, std::function<SdkCall(const QString& accessToken)> send);

// SendAuthorised(this, &BrenzoDLLManager::UpdatePlayer, body). The repeat carries the same arguments.
template <class... Parameters, class... Arguments>
SdkCall SendAuthorised(const Owner* owner, SdkCall (BrenzoDLLManager::*operation)(const QString&, Parameters...),
                       Arguments... arguments) {
  return SendAuthorised(owner, [=](const QString& token) { return (Sdk().*operation)(token, arguments...); });
}

// The game's configuration. The request carries no token, but its 401 is handled in the same way.
SdkCall FetchConfiguration(const Owner* owner);

}  // namespace brenzo
