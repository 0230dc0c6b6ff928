/*
 * Each function fetches one list or name through Sdk() and logs it as "FunctionName::item"; the
 * name comes from __func__, so renaming a function changes its log lines.
 */
#include "app/frame/developer/MathlabDiagnostics.h"

#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo::MathlabDiagnostics {
namespace {

// An empty list writes nothing, not even the operation's name.
void LogEach(const QString& operation, const QStringList& items) {
  for (const QString& item : items) Log::Info(operation + "::" + item);
}

}  // namespace

void GetOperationName() { LogEach(__func__, Sdk().OperationList()); }
void GetOperationLevel() { LogEach(__func__, Sdk().OperationLevels("Addition")); }
void GetOperationLevelData() { LogEach(__func__, Sdk().OperationLevelsSUbtopicName("Addition", 1)); }

void GetSavedSubtopic() {
  constexpr int kSampleLevel = 6;
  LogEach(__func__, {Sdk().SavedSubtopicMathlab("Subtraction", kSampleLevel, 0)});
}

}  // namespace brenzo::MathlabDiagnostics
