/*
 * Sends the older requests at once and hands back a Future for the outcome. Get and Post go
 * through ExecuteRequest, which settles the address, then through Query, which adds the account
 * headers for addresses under the legacy base, and last through Send, which adds the body. Query1
 * and the three-string Query skip the account step. The address, account and password are read
 * from the one instance per run, so they must be set before a request is made.
 */
#include "sdk/network/legacy/Backend.h"

#include <nlohmann/json.hpp>

#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/network/Http.h"
#include "sdk/core/BrenzoLog.h"

namespace brenzo {
namespace {

// Owns the callbacks that turn a response into a plain request's result.
struct PlainRequests : Owner {};

LegacyRequest Send(HttpRequest request, const JsonValue& body, bool post) {
  // Set here and not earlier, because Query assigns the whole header list and would wipe it.
  request.headers.Set("Content-Type", "application/json");
  // A GET leaves before the body is encoded, so whatever body was passed is ignored.
  if (!post) return Web().Send(request);

  const std::optional<QString> text = Json::JsonEncode(body);
  if (!text) {
    const LegacyRequest refused;
    // Resolving through the loop lets the caller receive the Future and attach to it before the
    // error arrives.
    MainLoop().Post([refused] { refused.Resolve({.error = "The request body cannot be written as JSON"}); });
    return refused;
  }
  request.method = "POST";
  request.body = text->toUtf8();
  return Web().Send(request);
}

}  // namespace

Backend& Backend::Instance() { return PerRun<Backend>(); }

LegacyRequest Backend::ExecuteRequest(const QString& action, const JsonValue& requestBody, const QString& url,
                                      bool post) {
  // With base B and action "games" the address is "B/games", which also passes the prefix test in
  // Query and so gets the account headers.
  return Query(url.isEmpty() ? Instance().BrenzoBackendAddress + '/' + action : url, requestBody, post);
}

LegacyRequest Backend::Query(const QString& url, const JsonValue& requestBody, bool post) {
  BrenzoLog::write(url, BrenzoLogType::Debug);
  const Backend& backend = Instance();
  HttpRequest request{.url = url};
  // The slash matters: without it, a host whose name merely begins like ours would be given the password.
  if (url.startsWith(backend.BrenzoBackendAddress + '/')) {
    request.headers = {{"Authorization", backend.BrenzoPassword}, {"Account", backend.BrenzoAccount}};
  }
  return Send(request, requestBody, post);
}

LegacyRequest Backend::Get(const QString& action) { return ExecuteRequest(action, JsonValue::object(), {}, false); }

LegacyRequest Backend::Post(const QString& action, const JsonValue& requestBody) {
  return ExecuteRequest(action, requestBody, {}, true);
}

Future<Backend::Result> Backend::Query1(const QString& url, const JsonValue& requestBody) {
  const Future<Result> result;
  Send({.url = url}, requestBody, true).Then(&PerRun<PlainRequests>(), [result](const HttpResponse& response) {
    // Status 0 has the error text as its value; any other status has the reply's text, even when
    // the request failed, so callers must look at Succeed.
    result.Resolve({.Value = response.status == 0 ? response.error : response.Text(), .Succeed = response.Succeeded()});
  });
  return result;
}

Future<QString> Backend::Query(const QString& url, const QString& paramName, const QString& paramVal) {
  // Both halves are encoded before joining: "a b" and "c&d" become "a%20b=c%26d", so the ampersand
  // cannot start a new parameter.
  const QString pair = paramName.toUtf8().toPercentEncoding() + '=' + paramVal.toUtf8().toPercentEncoding();
  const Future<QString> text;
  // An address that already has a query is extended with '&'. Failure yields an empty string, so
  // callers cannot tell it from an empty reply.
  Web()
      .Send({.url = url + (url.contains('?') ? '&' : '?') + pair})
      .Then(&PerRun<PlainRequests>(),
            [text](const HttpResponse& response) { text.Resolve(response.Succeeded() ? response.Text() : QString()); });
  return text;
}

}  // namespace brenzo
