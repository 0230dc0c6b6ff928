#pragma once

#include "sdk/manager/MonoInterface.h"
#include "sdk/manager/legacy/LegacySetupOperations.h"
#include "sdk/network/endpoints/SetupEndpoints.h"

namespace brenzo {

// The facade of set-up and content.
class SetupInterface : public MonoInterface<SetupInterface>, public SetupEndpoints, public LegacySetupOperations {
 public:
  SetupInterface();

  // Chooses the backend and the log level. Call it before the first request.
  static void Setup(bool testServer, bool localHost, const QString& gameName, const QString& account,
                    const QString& password, const QString& logLevel);
  static bool AreQuestionTemplatesSaved();
  static void ResetQuestionTemplatesSaved();

  static auto FetchSubjectsForPlayer(const QString& reply) { return FetchAvailableSubjects(reply); }
  static auto FetchAvailableGrade(const QString& reply) { return FetchAvailableGrades(reply); }
  static auto FetchVideoSplash(const QString& reply) { return SplashVideoData(reply); }
  static auto SelectedTopicData(const QString& reply) { return CacheSelectedTopic(reply); }
  // These fill the cache's catalogue themselves.
  static bool CachedMathlabData(const QString& reply);
  static bool CachedMathlabDataProg(const QString& reply);
};

}  // namespace brenzo
