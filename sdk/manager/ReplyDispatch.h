#pragma once

#include <QString>

#include "sdk/core/SdkEntities.h"

namespace brenzo {

class HttpHeaders;

// Parses a reply by its kind into the cache. False when it cannot be read; then nothing has changed.
bool OnSuccessEntities(const QString& reply, SdkEntities kind);

// Keeps a reply's headers and stores the tokens among them. An empty or missing token leaves the previous one.
void CacheHeaderDataResponse(const HttpHeaders& headers);

}  // namespace brenzo
