#include "sdk/manager/facades/SetupInterface.h"

#include "sdk/core/BrenzoLog.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {

SetupInterface::SetupInterface() { SetupManager::Instance().LoadDatabaseSaved(); }

void SetupInterface::Setup(bool testServer, bool localHost, const QString& gameName, const QString& account,
                           const QString& password, const QString& logLevel) {
  SetupManager::Instance().Setup(testServer, localHost, gameName, account, password);
  BrenzoLog::SetLogLevel(logLevel);
}

bool SetupInterface::AreQuestionTemplatesSaved() { return SetupManager::IsDatabaseSaved(); }

void SetupInterface::ResetQuestionTemplatesSaved() { SetupManager::Instance().ResetDatabaseSaved(); }

bool SetupInterface::CachedMathlabData(const QString& reply) {
  return SetupManager::Instance().CachedMathlabData(reply);
}

bool SetupInterface::CachedMathlabDataProg(const QString& reply) {
  return SetupManager::Instance().CachedMathlabDataProg(reply);
}

}  // namespace brenzo
