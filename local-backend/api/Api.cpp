/*
 * Builds a route table once, then answers requests from it. File requests are served directly,
 * while the rest go through the table to Run, which puts one lock and one transaction around the
 * endpoint. A Refusal becomes a reply inside Run and still commits. Other exceptions leave Run
 * before the commit, so the transaction rolls back and Answer replies with a server error.
 */
#include "local-backend/api/Api.h"

#include <iostream>

#include "local-backend/http/Files.h"

namespace brenzo::backend {
namespace {

constexpr std::string_view kFilesPrefix = "/files/";

}  // namespace

Api::Api(Services& services) : _services(services) {
  for (const auto area : {AccountEndpoints, CatalogueEndpoints, LearningEndpoints, PlayerEndpoints}) {
    Add("/apis", area(), "Message");
  }
  Add("/v1.8/test", LegacyEndpoints(), "message");
  Add("/apis/v1.9/production", LegacyEndpoints(), "message");
}

void Api::Add(const std::string& prefix, const std::vector<Endpoint>& endpoints, const std::string& messageKey) {
  for (const Endpoint& endpoint : endpoints) {
    // The key is the method, a space and the full path, such as "GET /apis/v1/server/status".
    // Since emplace keeps an existing entry, the first of two equal keys wins.
    _routes.emplace(std::string(endpoint.method) + " " + prefix + std::string(endpoint.path),
                    Route{endpoint, messageKey});
  }
}

Reply Api::Answer(const Request& request) {
  try {
    if ((request.method == "GET" || request.method == "HEAD") && request.path.starts_with(kFilesPrefix)) {
      return ServeFile(MediaDir(), request.path.substr(kFilesPrefix.size()), request.Header("Range"));
    }
    const auto route = _routes.find(request.method + " " + request.path);
    if (route == _routes.end()) return MessageReply(kNotFound, "There is no such address.");
    return Run(route->second, request);
  } catch (const std::exception& error) {
    std::cerr << "brenzo-local-backend: a request failed: " << error.what() << '\n';
    return MessageReply(kServerError, "Something went wrong. Please try again.");
  }
}

Reply Api::Run(const Route& route, const Request& request) {
  // Declared before the transaction, so it is released only after that has ended.
  const std::scoped_lock lock(_services.mutex);
  SQLite::Transaction transaction = _services.database.Begin();
  Reply reply;
  try {
    Call call(_services, request);
    if (route.endpoint.access == Access::SignedIn) call.SignedInAccount();
    reply = route.endpoint.answer(call);
  } catch (const Refusal& refusal) {
    // Committed as well, since a wrong guess at a code must count. So endpoints check first and write afterwards.
    reply = JsonReply({{route.messageKey, refusal.what()}}, refusal.status);
  }
  transaction.commit();
  return reply;
}

}  // namespace brenzo::backend
