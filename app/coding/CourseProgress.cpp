/*
 * Works out how far the current child is in their level, and stores the next level's number once
 * no puzzle of this one is left. Both entry points rest on QuestionsLeft, which compares the
 * cached question set with the number already asked, so the cache must still hold this level's set
 * when they are called. The keys end in the player's ID, which keeps the children on one device
 * apart.
 */
#include "app/coding/CourseProgress.h"

#include <algorithm>

#include "app/services/BrenzoPlayerPrefs.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/manager/SdkCache.h"

namespace brenzo::CourseProgress {
namespace {

using namespace BrenzoPlayerPrefs;

constexpr int kLastLevel = 20;
constexpr int kQuestionsOfLevel[kLastLevel] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 5, 4, 4, 5, 4, 8, 10, 17, 5};

QString LevelKey() { return "brenzo_CurrentProgrammingLevel" + QString::number(Sdk().GetCurrentPlayerID()); }
QString SeenKey() { return "brenzo_QuestionsSeenInLevel" + QString::number(Sdk().GetCurrentPlayerID()); }

int QuestionsLeft(int level) {
  const int total = TotalquestionCountForProgrammingLevel(level);
  const auto set = Cache().questionsData.load();
  // A tutorial comes before the puzzles of its level.
  if (!set || set->tutorial) return total;
  // A set of 5 with 2 asked leaves 3. The clamp keeps the seen count between 0 and the level's
  // total, even if the set's size differs from the table.
  return std::clamp(static_cast<int>(set->qList.size()) - Cache().noOfAskedQuest, 0, total);
}

}  // namespace

int TotalquestionCountForProgrammingLevel(int level) {
  return level >= 1 && level <= kLastLevel ? kQuestionsOfLevel[level - 1] : 0;
}

bool RecordResult() {
  const int level = Sdk().GetCurrentPlayerLevel();
  const int left = QuestionsLeft(level);
  const int seen = TotalquestionCountForProgrammingLevel(level) - left;
  SavePrefs(SeenKey(), seen);
  // The stored level runs ahead of the profile's during the last puzzle of a level.
  if (level == kLastLevel && GetIntPrefs(LevelKey()) == kLastLevel && left == 0) return true;
  ShowLevelProgression(left, level);
  return false;
}

void UpdateLevelsOnCancel() {
  const int level = Sdk().GetCurrentPlayerLevel();
  ShowLevelProgression(QuestionsLeft(level), level);
}

void ShowLevelProgression(int questionsForNextLevel, int level) {
  if (questionsForNextLevel != 0) return;
  SavePrefs(LevelKey(), level + 1);
  SavePrefs(SeenKey(), 0);
}

}  // namespace brenzo::CourseProgress
