/*
 * Writes messages to two Qt logging categories, so that rules can tell the program's own faults
 * from other errors. CallSafely connects the two worlds by turning a std::exception into a fault.
 */
#include "engine/core/Log.h"

#include <exception>

#include <QLoggingCategory>

namespace brenzo {
namespace {
// The threshold drops information until a logging rule enables it.
Q_LOGGING_CATEGORY(appLog, "brenzo", QtWarningMsg)
Q_LOGGING_CATEGORY(faultLog, "brenzo.fault")
}  // namespace

void Log::Info(const QString& message) { qCInfo(appLog).noquote() << message; }
void Log::Warning(const QString& message) { qCWarning(appLog).noquote() << message; }
void Log::Error(const QString& message) { qCCritical(appLog).noquote() << message; }
void Log::Fault(const QString& message) { qCCritical(faultLog).noquote() << message; }

void CallSafely(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Fault(QString::fromUtf8(error.what()));
  }
}

}  // namespace brenzo
