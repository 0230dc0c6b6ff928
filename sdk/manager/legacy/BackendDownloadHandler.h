#pragma once

#include "engine/core/Future.h"
#include "engine/network/HttpMessages.h"
#include "sdk/manager/Callbacks.h"
#include "sdk/manager/MonoInterface.h"

namespace brenzo {

// Sends a request outside the central manager's pipeline: nothing is cached, and a failure gives the error's text.
class BackendDownloadHandler : public MonoInterface<BackendDownloadHandler> {
 public:
  using HeadersHandler = std::function<void(const HttpHeaders&)>;

  void FetchDataFromRequest(const Owner* owner, const HttpRequest& request, TextHandler onSuccess,
                            TextHandler onFailure, HeadersHandler onHeadersResponse);
  static Routine DownloadDataFromRequest(HttpRequest request, TextHandler onSuccess, TextHandler onFailure,
                                         HeadersHandler onHeadersResponse);
  // For a request that is already running. Only status 200 is a success here.
  static Routine DownloadDataFromRequest(Future<HttpResponse> running, TextHandler onSuccess, TextHandler onFailure,
                                         HeadersHandler onHeadersResponse);
};

}  // namespace brenzo
