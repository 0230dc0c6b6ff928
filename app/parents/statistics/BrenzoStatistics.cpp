/*
 * Opens the statistics panel, keeps the choices made on it and leads back to the math lab. Grade,
 * TimeP and SkillLevel hold the choices, while SetupSummary draws the child and the figures from
 * the cache without reading them. For a guest the sign-up screen decides how it goes on: its
 * SignedUp signal refreshes the panel, and its Closed signal leaves it.
 */
#include "app/parents/statistics/BrenzoStatistics.h"

#include "app/accounts/avatars/Avatars.h"
#include "app/accounts/guest/BrenzoUpdateUser.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/parents/ChildLabels.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

BrenzoStatistics::BrenzoStatistics(const Node& parent)
    : Component("app/parents/statistics/BrenzoStatistics.qml", parent) {}

void BrenzoStatistics::OnCreate() {
  BrenzoUpdateUser::SignedUp.Subscribe(this, [this] { FinishedDownloadingStats(); });
  BrenzoUpdateUser::Closed.Subscribe(this, [this] { BackToMathlab(); });
  Find<Button>("BackButton").OnClick(this, &BrenzoStatistics::BackToMathlab);
  // The skill toggles only record the level; the figures do not depend on it, so nothing is drawn
  // again.
  OnChosen("StrongToggle", [this] { SkillLevel = Skill::Strong; });
  OnChosen("GoodToggle", [this] { SkillLevel = Skill::Good; });
  OnChosen("WeakToggle", [this] { SkillLevel = Skill::Weak; });
  OnChosen("QuarterlyToggle", [this] {
    TimeP = TimePeriod::Quarterly;
    SetupSummary();
  });
}

void BrenzoStatistics::OnChosen(const char* toggle, std::function<void()> choose) {
  // Unlike a change of "checked", this signal is raised for the user's own choices only.
  Find(toggle).On("toggled", this, [choose] {
    Audio().Play("buttonclick");
    choose();
  });
}

void BrenzoStatistics::ShowStatisticsPanel(int grade, bool signedUp, int googleClassroomType) {
  Grade = grade;
  Root().Show();
  if (!signedUp) {
    BrenzoUpdateUser::ShowScreen();
  } else if (googleClassroomType == kTeacher && !std::exchange(_googleClassroomTeacherFirstTime, true)) {
    _classroom->OpenGoogleClassroomPanel(false);
  }
  SetupSummary();
}

void BrenzoStatistics::FinishedDownloadingStats() {
  // The signal alone is not enough: until the update of the user has finished, the working screen
  // and the old figures are left alone.
  if (!BrenzoUpdateUser::GetFinishedUpdatingUser()) return;
  WorkingScreen().ToggleWorkingScreen(false);
  SetupSummary();
}

void BrenzoStatistics::UpdateStatisticsPanelDefault(int grade) {
  Grade = grade;
  // Set by hand, because SetOn does not raise the "toggled" signal that OnChosen listens to. For
  // the same reason no click sounds here.
  TimeP = TimePeriod::Weekly;
  SkillLevel = Skill::Strong;
  Find<Toggle>("WeeklyToggle").SetOn(true);
  Find<Toggle>("StrongToggle").SetOn(true);
  SetupSummary();
}

void BrenzoStatistics::SetupSummary() const {
  ShowAvatarWithIndex(Sdk().GetCurrentPlayerAvatarIndex(), Find<Picture>("Avatar"));
  Find<Label>("PlayerName").SetText(Sdk().GetCurrentPlayerName());
  ShowGrade(Find<Label>("PlayerGrade"), Sdk().GetCurrentPlayerGrade());
  _figures.Refresh();
}

// Also runs when the sign-up screen closes, so a guest who gives up does not stay on the panel.
// The panel hides even when there is no math lab to show.
void BrenzoStatistics::BackToMathlab() {
  Audio().Play("buttonclick");
  Root().Hide();
  if (auto* hub = BrenzoMathlab::Instance()) hub->ShowMathlabPanel();
}

}  // namespace brenzo
