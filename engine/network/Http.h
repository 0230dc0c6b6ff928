#pragma once

#include <memory>

#include "engine/core/Future.h"
#include "engine/network/HttpMessages.h"

class QNetworkAccessManager;

namespace brenzo {

// Sends web requests. Certificates are validated against the system's store, a request with a body or a header of
// its own follows redirects within its origin only, and a transfer that stalls ends as a transport error.
class Http : private Owner {
 public:
  // A transfer that gets no byte for so long fails, so that the child sees the usual error soon. Each byte that
  // arrives or leaves starts the watch again: a slow transfer goes on.
  static constexpr double kStallSeconds = 10;

  Http();
  ~Http() override;

  // The response arrives later, never inside this call. The request is carried through even if nobody waits for it.
  Future<HttpResponse> Send(const HttpRequest& request);

 private:
  Future<HttpResponse> Refuse(const QString& reason);

  std::unique_ptr<QNetworkAccessManager> _manager;
};

// The client of the running app.
Http& Web();

}  // namespace brenzo
