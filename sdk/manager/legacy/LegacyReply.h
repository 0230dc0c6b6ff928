#pragma once

#include <nlohmann/json.hpp>

#include "engine/network/HttpMessages.h"
#include "sdk/manager/legacy/LegacyCallbacks.h"

namespace brenzo {

void LogDebug(const QString& text);
void LogWarning(const QString& text);
// Empty when the member is absent or null.
QString MemberText(const JsonValue& table, const char* name);

// A finished legacy request, read and reported in the way that all legacy operations share.
class LegacyReply {
 public:
  // Writes the reply, without its secrets, to the debug log.
  explicit LegacyReply(HttpResponse response, const QString& logPrefix = {});

  bool Succeeded() const { return _response.Succeeded(); }
  const JsonValue& Value() const { return _value; }
  QString Text(const char* member) const { return MemberText(_value, member); }
  bool HasList(const char* member) const { return Json::Member(_value, member).is_array(); }

  JsonValue ErrorTable() const;
  void LogError() const;
  // The backend's message, when there is one, goes to the user; otherwise the description goes to `onError`.
  void ReportFailure(const QString& description, const InfoHandler& onInfo, const ErrorHandler& onError) const;
  // The same, except that the user is told when the connection has been lost meanwhile.
  void ReportFailureOrOffline(const QString& description, const InfoHandler& onInfo, const ErrorHandler& onError) const;

 private:
  HttpResponse _response;
  JsonValue _value;
};

}  // namespace brenzo
