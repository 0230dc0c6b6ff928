#pragma once

#include "local-backend/LocalBackend.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {

// An SDK that is set up as the app sets it up, against a local backend, with every log level on.
class SdkTest : public RuntimeTest {
 protected:
  SdkTest();

  // A new run of the app on the same data and the same backend.
  void Restart();
  QString ServerUrl() const { return QString::fromStdString(server.Url()); }

  // Has the backend give this answer to the next request, whatever that is.
  void AnswerNext(const QString& body, int status = 200, backend::Headers headers = {});
  SdkCall::Outcome Finish(const SdkCall& call);
  testing::AssertionResult Succeeds(const SdkCall& call);
  // Puts a reply into the cache without a request.
  static void Cached(SdkEntities kind, const QString& reply);

  // The method, target, headers (those that the HTTP library adds aside) and body of the last request, a line each.
  QString LastRequest() const;

  backend::LocalBackend server;
  Owner owner;
};

}  // namespace brenzo
