#pragma once

#include "engine/network/HttpMessages.h"
#include "sdk/core/SdkEntities.h"
#include "sdk/manager/SdkCall.h"

namespace brenzo {

// Whether the tokens in a reply's headers are taken over.
enum class Tokens { Ignore, Capture };

// The one pipeline of current-generation requests: send, parse into the cache, keep the tokens, report.
SdkCall StartRequestTask(const Owner* owner, const HttpRequest& request, SdkEntities kind, Tokens tokens);

// The reduced form for the health check, which reads and keeps nothing.
Future<bool> StartHealthTask(const Owner* owner, const HttpRequest& request);

}  // namespace brenzo
