#pragma once

#include "engine/core/Future.h"
#include "engine/network/HttpMessages.h"
#include "sdk/core/Json.h"

namespace brenzo {

// A legacy request runs from its creation; await it for the response.
using LegacyRequest = Future<HttpResponse>;

// The older generation of requests, which authenticates with the SDK's own account and not with the user's token.
struct Backend {
  struct Result {
    QString Value;
    bool Succeed = false;
  };

  static Backend& Instance();

  // Goes to `url` or, when that is empty, to `action` under the legacy base.
  static LegacyRequest ExecuteRequest(const QString& action, const JsonValue& requestBody, const QString& url,
                                      bool post);
  // A body that cannot be written is not sent: the request ends with an error text.
  static LegacyRequest Query(const QString& url, const JsonValue& requestBody, bool post);
  // The two usual forms, for a path under the legacy base.
  static LegacyRequest Get(const QString& action);
  static LegacyRequest Post(const QString& action, const JsonValue& requestBody);

  // Plain requests without the SDK's account.
  static Future<Result> Query1(const QString& url, const JsonValue& requestBody);
  static Future<QString> Query(const QString& url, const QString& paramName, const QString& paramVal);

  QString BrenzoGameName;
  QString BrenzoAccount;
  QString BrenzoPassword;
  QString BrenzoBackendAddress;
};

}  // namespace brenzo
