#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/PerRun.h"
#include "sdk/core/records/AccountRecords.h"
#include "sdk/core/records/ConfigurationRecords.h"
#include "sdk/core/records/ContentRecords.h"
#include "sdk/core/records/MathlabRecords.h"
#include "sdk/core/records/ProgressionRecords.h"
#include "sdk/core/records/QuestionSetRecords.h"
#include "sdk/core/records/StatisticRecords.h"
#include "sdk/core/records/TextRecords.h"

namespace brenzo {

// The replies that belong to the signed-in account and go with it.
struct AccountCache {
  HeadersResponse headerResponse;
  std::optional<User40> user;
  AllPlayers allPlayers;
  std::optional<Player40> currentPlayer;
  CurrentSubtopicID currentSubtopicId;
  QuestionProgressionList progressionList;
  std::vector<TracingProgressionObject> tracingProgressionObject;
  TextMap mathLabKeyValuePair;
  MathlabCatalogue mathLabDataContainer;
  MathlabCatalogue mathLabDataContainerProg;
  std::optional<SelectedMathlabTopic> selectedMathlabTopic;
  std::optional<StatisticObject> statisticObject;
  GameRecommendation gameRecommendation;
  VideoContentDTO videoContentDTO;

  // Also drops what was fetched for another child, or for another subject.
  void SetCurrentPlayer(std::optional<Player40> player) {
    if (currentPlayer) {
      const bool sameChild = player && player->Id == currentPlayer->Id;
      if (!sameChild) statisticObject.reset();
      if (!sameChild || player->Subject != currentPlayer->Subject) currentSubtopicId = {};
    }
    currentPlayer = std::move(player);
  }
};

// The last reply of each kind, for this run. Screens read it through the central manager's queries.
struct SdkCache : AccountCache {
  // The question prefetch thread shares these two; a set is replaced whole and never changed.
  std::atomic<std::shared_ptr<const Question40>> questionsData;
  std::atomic<int> noOfAskedQuest = 0;

  BrenzoGlobalConfig globalConfig;
  ForcedUpdateObj forcedUpdateObj;
  std::optional<ResetPasswordObj> resetPass;
  CurrentLanguage currLang;
  std::vector<DynamicJsonRootObject> dynamicJsonLangData;
  std::optional<SplashVideoObject> splashVideoObject;
  std::optional<AssetBundleDTO> assetBundleObject;
  std::vector<LanguageFlag> langFlagObject;
  std::vector<PlayerInterestData> playerInterestData;
  std::vector<GradeObject> gradeObject;
  std::vector<SubjectObject> subjectObject;

  // Rises whenever the account is forgotten, so that a late reply can be told from a current one.
  int accountGeneration = 0;
};

inline SdkCache& Cache() { return PerRun<SdkCache>(); }

}  // namespace brenzo
