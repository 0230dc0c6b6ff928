#pragma once

#include <optional>

#include "sdk/core/RecordJson.h"
#include "sdk/network/BrenzoBackend.h"

namespace brenzo {

// The usual shape of an endpoint: a path, the common query tail, and a record as the body. For the builders' sources.
class Endpoint {
 public:
  Endpoint(const QString& path, const char* languageKey, QueryPairs leading = {})
      : _url(BrenzoBackend::UrlWithTail(path, languageKey, std::move(leading))) {}

  // For the endpoints whose query does not end in the common tail.
  static Endpoint WithOwnQuery(const QString& path, const QueryPairs& query) {
    return Endpoint(BrenzoBackend::Url(path, query));
  }

  Endpoint& As(const QString& authToken) {
    _headers = BrenzoBackend::Authorization(authToken);
    return *this;
  }
  Endpoint& WithRefreshToken(const QString& refreshToken) {
    _headers.Set("refresh_token", refreshToken);
    return *this;
  }
  // Three endpoints are sent JSON without being told so.
  Endpoint& WithoutContentType() {
    _withContentType = false;
    return *this;
  }

  HttpRequest Get() const { return BrenzoBackend::QueryGet(_url, _withContentType, _headers); }
  HttpRequest Post(const Record auto& body) const {
    return BrenzoBackend::QueryPost(_url, WriteRecord(body), _withContentType, _headers);
  }
  HttpRequest Put(const Record auto& body) const {
    return BrenzoBackend::QueryPut(_url, WriteRecord(body), _withContentType, _headers);
  }

 private:
  explicit Endpoint(QString url) : _url(std::move(url)) {}

  QString _url;
  HttpHeaders _headers;
  bool _withContentType = true;
};

}  // namespace brenzo
