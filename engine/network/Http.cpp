/*
 * Turns an HttpRequest into a Qt network transfer and its outcome into an HttpResponse, handed
 * over through a Future. Send turns down what it will not transmit, then ties the reply's signals
 * to one shared Transfer, which keeps the future, the stall watch and the loop's hold together. A
 * stalled transfer is aborted and so ends through the same finished handler as a completed one,
 * where ResponseOf tells the outcomes apart.
 */
#include "engine/network/Http.h"

#include <algorithm>

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "engine/core/Loop.h"

namespace brenzo {
namespace {

constexpr int kFirstErrorStatus = 400;

// The name is compared exactly, so a header spelled content-type counts as well and merely narrows
// the redirects.
bool MayCarrySecret(const HttpRequest& request) {
  return !request.body.isEmpty() ||
         std::ranges::any_of(request.headers, [](const auto& field) { return field.first != "Content-Type"; });
}

bool HasLineBreak(const HttpHeaders::Field& field) {
  return field.second.contains('\r') || field.second.contains('\n');
}

QNetworkRequest ToQt(const HttpRequest& request) {
  QNetworkRequest result{QUrl(request.url)};
  for (const auto& [name, value] : request.headers) result.setRawHeader(name.toUtf8(), value.toUtf8());
  result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, MayCarrySecret(request)
                                                                    ? QNetworkRequest::SameOriginRedirectPolicy
                                                                    : QNetworkRequest::NoLessSafeRedirectPolicy);
  result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  return result;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Must come first: a reply that stalls after its 404 header has a status already, and would pass
  // the next check as a whole response.
  if (reply.error() == QNetworkReply::OperationCanceledError) return {.error = "The transfer timed out"};
  // Qt also reports an error for statuses from 400 up, but those have a body worth reading. A
  // refused connection has status 0, and one that breaks after a 200 is dropped here too.
  if (reply.error() != QNetworkReply::NoError && status < kFirstErrorStatus) {
    return {.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())};
  }

  HttpResponse response{.status = status, .body = reply.readAll()};
  for (const auto& [name, value] : reply.rawHeaderPairs()) response.headers.Set(name, value);
  if (status >= kFirstErrorStatus) {
    response.error =
        QString::number(status) + " " + reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  }
  return response;
}

}  // namespace

Http::Http() = default;

Http::~Http() {
  if (!_manager) return;
  // The replies are the manager's children and die with it. Cut off first, none can run a handler
  // that uses this object during its destruction.
  for (QNetworkReply* reply : _manager->findChildren<QNetworkReply*>()) reply->disconnect(_manager.get());
}

Future<HttpResponse> Http::Send(const HttpRequest& request) {
  if (!IsWebAddress(request.url)) return Refuse("Not an http or https address");
  if (std::ranges::any_of(request.headers, HasLineBreak)) return Refuse("A header value holds a line break");
  if (!_manager) _manager = std::make_unique<QNetworkAccessManager>();

  // Not post() or put(): they add a form Content-Type to a request that has none.
  QNetworkReply* reply = request.method == "GET"
                             ? _manager->get(ToQt(request))
                             : _manager->sendCustomRequest(ToQt(request), request.method, request.body);

  struct Transfer {
    Future<HttpResponse> response;
    RoutineHandle stallWatch;
    Loop::Hold hold = MainLoop().HoldForWork();
  };
  const auto transfer = std::make_shared<Transfer>();
  const auto restartStallWatch = [this, reply, transfer] {
    transfer->stallWatch.Stop();
    // Each restart sets a full new term: a byte at 9 s moves the abort from 10 s to 19 s.
    if (reply->isRunning()) transfer->stallWatch = After(kStallSeconds, [reply] { reply->abort(); });
  };
  restartStallWatch();
  QObject::connect(reply, &QNetworkReply::readyRead, _manager.get(), restartStallWatch);
  QObject::connect(reply, &QNetworkReply::uploadProgress, _manager.get(), restartStallWatch);
  QObject::connect(reply, &QNetworkReply::finished, _manager.get(), [this, reply, transfer] {
    // Lets go of the handlers' shares of the transfer. The reply is the sender of this signal, so
    // it may only be deleted later.
    reply->disconnect(_manager.get());
    reply->deleteLater();
    transfer->stallWatch.Stop();
    transfer->hold.reset();
    transfer->response.Resolve(ResponseOf(*reply));
  });
  return transfer->response;
}

Future<HttpResponse> Http::Refuse(const QString& reason) {
  const Future<HttpResponse> response;
  // Posted, because a future resolved here would break the promise that no response arrives inside
  // Send.
  MainLoop().Post(Guard([response, reason] { response.Resolve({.error = reason}); }));
  return response;
}

}  // namespace brenzo
