/*
 * Turns a failed call into a log line, a pop-up or a raised error; the two ways that speak to the
 * user release the busy overlay first and do nothing for an abandoned call.
 */
#include "app/frame/notices/FailNotice.h"

#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "sdk/core/BrenzoError.h"

namespace brenzo {

QString MessageOf(const Failure& failure) {
  const QString message = failure.Message();
  return message.isEmpty() ? "An error occured.." : message;
}

void ShowFailNotice(const Failure& failure) {
  if (failure.abandoned) return;
  WorkingScreen().Release();
  PopUp().ShowPopUp(&PopUp(), kNoticeHeaderKey, MessageOf(failure), {kOkKey});
}

void ReportFailure(const QString& step, const Failure& failure) {
  if (failure.abandoned) return;
  LogFailure(step, failure);
  WorkingScreen().Release();
  BrenzoError::ThrowBrenzoError(kConnectionAdvice, kConnectionAdvice, false);
}

void LogFailure(const QString& step, const Failure& failure) {
  // The three-argument arg fills its places in one pass, so a "%1" inside the server's message
  // stays as it is.
  Log::Warning(QString("%1 %2 %3").arg(step, QString::number(failure.status), failure.Message()));
}

}  // namespace brenzo
