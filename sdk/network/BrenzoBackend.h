#pragma once

#include <utility>
#include <vector>

#include "engine/network/HttpMessages.h"

namespace brenzo {

using QueryPairs = std::vector<std::pair<const char*, QString>>;

// A path with its query. The values are percent-encoded; an empty one keeps its key.
QString WithQuery(const QString& path, const QueryPairs& query);

// The frame of every current-generation request. Nothing here sends anything.
struct BrenzoBackend {
  static BrenzoBackend& Instance();

  // The address of an endpoint.
  static QString Url(const QString& path, const QueryPairs& query = {});
  // The same with the common tail (language, game, version, platform), whose first key differs between endpoints.
  static QString UrlWithTail(const QString& path, const char* languageKey, QueryPairs leading = {});
  // An address from the settings, without a closing slash.
  static QString AddressSetting(const QString& name);
  // The backend wants the bare token, with no scheme word before it.
  static HttpHeaders Authorization(const QString& token);

  // A GET always carries the JSON content type, whatever the flag.
  static HttpRequest QueryGet(const QString& url, bool isContentTypeReq = true, const HttpHeaders& headers = {});
  static HttpRequest QueryPost(const QString& url, const QByteArray& bodyData, bool isContentTypeReq = true,
                               const HttpHeaders& headers = {});
  static HttpRequest QueryPut(const QString& url, const QByteArray& bodyData, bool isContentTypeReq = true,
                              const HttpHeaders& headers = {});

  // Empty in local mode, where requests go to the local server.
  QString BrenzoBackendAddress;
};

}  // namespace brenzo
