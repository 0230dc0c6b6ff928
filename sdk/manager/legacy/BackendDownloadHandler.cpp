#include "sdk/manager/legacy/BackendDownloadHandler.h"

#include "engine/network/Http.h"

namespace brenzo {

void BackendDownloadHandler::FetchDataFromRequest(const Owner* owner, const HttpRequest& request, TextHandler onSuccess,
                                                  TextHandler onFailure, HeadersHandler onHeadersResponse) {
  Start(DownloadDataFromRequest(request, OwnedBy(owner, onSuccess), OwnedBy(owner, onFailure),
                                OwnedBy(owner, onHeadersResponse)));
}

Routine BackendDownloadHandler::DownloadDataFromRequest(HttpRequest request, TextHandler onSuccess,
                                                        TextHandler onFailure, HeadersHandler onHeadersResponse) {
  const HttpResponse response = co_await Web().Send(request);
  if (!response.Succeeded()) co_return Notify(onFailure, response.error);
  Notify(onHeadersResponse, response.headers);
  Notify(onSuccess, response.Text());
}

Routine BackendDownloadHandler::DownloadDataFromRequest(Future<HttpResponse> running, TextHandler onSuccess,
                                                        TextHandler onFailure, HeadersHandler onHeadersResponse) {
  constexpr int kOk = 200;
  const HttpResponse response = co_await running;
  if (response.status != kOk) co_return Notify(onFailure, response.error);
  Notify(onHeadersResponse, response.headers);
  Notify(onSuccess, response.Text());
}

}  // namespace brenzo
