/*
 * Puts together addresses and headers into request values for other code to send. The base address
 * lives in the shared instance and is read each time an address is built, so a change affects
 * later addresses only.
 */
#include "sdk/network/BrenzoBackend.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/runtime/Environment.h"
#include "sdk/core/Constants.h"

namespace brenzo {
namespace {

void SetJsonContentType(HttpRequest& request) { request.headers.Set("Content-Type", "application/json"); }

HttpRequest Build(const char* method, const QString& url, const QByteArray& body, bool isContentTypeReq,
                  const HttpHeaders& headers) {
  HttpRequest request{.method = method, .url = url.trimmed(), .body = body};
  if (isContentTypeReq) SetJsonContentType(request);
  for (const auto& [name, value] : headers) request.headers.Set(name, value);
  Log::Info(request.url);
  return request;
}

}  // namespace

QString WithQuery(const QString& path, const QueryPairs& query) {
  QStringList pairs;
  // The key goes in as it is, so it must already be fit for a query. The pairs a = "x y" and b =
  // "" give "?a=x%20y&b=" after the path.
  for (const auto& [key, value] : query) pairs.append(QString(key) + '=' + value.toUtf8().toPercentEncoding());
  return pairs.isEmpty() ? path : path + '?' + pairs.join('&');
}

BrenzoBackend& BrenzoBackend::Instance() { return PerRun<BrenzoBackend>(); }

QString BrenzoBackend::Url(const QString& path, const QueryPairs& query) {
  const QString& base = Instance().BrenzoBackendAddress;
  // An empty base selects the local server, whose "/apis" is added here; a stored base already
  // ends in it.
  return (base.isEmpty() ? AddressSetting("LocalServerUrl") + "/apis" : base) + WithQuery(path, query);
}

QString BrenzoBackend::UrlWithTail(const QString& path, const char* languageKey, QueryPairs leading) {
  const Constants& tail = Constants::Instance();
  // The caller's pairs come first. Three more are added in any case, so the address already has
  // its question mark when the platform text is appended.
  leading.insert(
      leading.end(),
      {{languageKey, tail.ConvertedLang}, {"gameid", tail.CurrentGameID}, {"version", tail.CurrentSDKVersion}});
  return Url(path, leading) + Constants::PlatformQuery();
}

QString BrenzoBackend::AddressSetting(const QString& name) {
  const QString address = Setting(name).toString().trimmed();
  // Paths bring their own leading slash. Just one closing slash is removed, so a setting that ends
  // in two keeps one.
  return address.endsWith('/') ? address.chopped(1) : address;
}

HttpHeaders BrenzoBackend::Authorization(const QString& token) { return {{"Authorization", token}}; }

HttpRequest BrenzoBackend::QueryGet(const QString& url, bool /*isContentTypeReq*/, const HttpHeaders& headers) {
  // Build is told to leave the content type out because it is set below, after the caller's
  // headers.
  HttpRequest request = Build("GET", url, {}, false, headers);
  SetJsonContentType(request);
  return request;
}

HttpRequest BrenzoBackend::QueryPost(const QString& url, const QByteArray& bodyData, bool isContentTypeReq,
                                     const HttpHeaders& headers) {
  return Build("POST", url, bodyData, isContentTypeReq, headers);
}

HttpRequest BrenzoBackend::QueryPut(const QString& url, const QByteArray& bodyData, bool isContentTypeReq,
                                    const HttpHeaders& headers) {
  return Build("PUT", url, bodyData, isContentTypeReq, headers);
}

}  // namespace brenzo
