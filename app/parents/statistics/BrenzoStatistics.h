#pragma once

#include "app/frame/panels/MadeOnUse.h"
#include "app/parents/statistics/BrenzoGoogleClassroom.h"
#include "app/parents/statistics/BrenzoStatsDisplayCreator.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The statistics panel that the math lab opens. It sends no request: it shows what the parents' screen last fetched,
// whichever period and skill are chosen.
class BrenzoStatistics : public Component, public Singleton<BrenzoStatistics> {
 public:
  enum class TimePeriod { Weekly, Monthly, Quarterly };
  enum class Skill { Strong, Good, Weak };
  // The classroom type of a teacher's account.
  static constexpr int kTeacher = 2;

  explicit BrenzoStatistics(const Node& parent);

  // A guest gets the sign-up screen on top of it, and a teacher, the first time, the classroom panel.
  void ShowStatisticsPanel(int grade, bool signedUp, int googleClassroomType);
  // For the sign-up screen, once the guest has an account.
  void FinishedDownloadingStats();
  void UpdateStatisticsPanelDefault(int grade);
  void BackToMathlab();

  int Grade = 0;
  TimePeriod TimeP = TimePeriod::Weekly;
  Skill SkillLevel = Skill::Strong;

 private:
  void OnCreate() override;
  void OnChosen(const char* toggle, std::function<void()> choose);
  void SetupSummary() const;

  BrenzoStatsDisplayCreator _figures{Find("Statistics")};
  MadeOnUse<BrenzoGoogleClassroom> _classroom{Root()};
  bool _googleClassroomTeacherFirstTime = false;
};

}  // namespace brenzo
