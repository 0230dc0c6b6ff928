#pragma once

// Write samples of the cached math-lab catalogue to the log, one line for each item.
namespace brenzo::MathlabDiagnostics {

void GetOperationName();
void GetOperationLevel();
void GetOperationLevelData();
void GetSavedSubtopic();

}  // namespace brenzo::MathlabDiagnostics
