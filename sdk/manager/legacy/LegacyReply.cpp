#include "sdk/manager/legacy/LegacyReply.h"

#include "sdk/core/BrenzoLog.h"
#include "sdk/core/JsonHelper.h"
#include "sdk/core/Redaction.h"
#include "sdk/manager/MonoInterface.h"

namespace brenzo {
namespace {

QString Unquoted(QString text, const char* whenAbsent) { return text.isEmpty() ? whenAbsent : text.replace('"', '\''); }

}  // namespace

void LogDebug(const QString& text) { BrenzoLog::write(text, BrenzoLogType::Debug); }

void LogWarning(const QString& text) { BrenzoLog::write(text, BrenzoLogType::Warning); }

QString MemberText(const JsonValue& table, const char* name) { return Json::Text(Json::Member(table, name)); }

LegacyReply::LegacyReply(HttpResponse response, const QString& logPrefix)
    : _response(std::move(response)), _value(Json::JsonDecode(_response.Text())) {
  LogDebug(logPrefix + WithoutSecrets(_response.Text()));
}

JsonValue LegacyReply::ErrorTable() const {
  return JsonHelper::Table({{"www.text", Unquoted(WithoutSecrets(_response.Text()), "rawresult.text is null")},
                            {"www.error", Unquoted(_response.error, "rearesult.error is null")}});
}

void LegacyReply::LogError() const { LogWarning(_response.error); }

void LegacyReply::ReportFailure(const QString& description, const InfoHandler& onInfo,
                                const ErrorHandler& onError) const {
  LogError();
  if (!Text("message").isEmpty()) return Notify(onInfo, Text("message"));
  Notify(onError, description, ErrorTable());
}

void LegacyReply::ReportFailureOrOffline(const QString& description, const InfoHandler& onInfo,
                                         const ErrorHandler& onError) const {
  if (CheckConnection() || !Text("message").isEmpty()) return ReportFailure(description, onInfo, onError);
  LogError();
  Notify(onInfo, kCheckYourConnection);
}

}  // namespace brenzo
