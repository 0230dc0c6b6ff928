#pragma once

#include "app/frame/panels/MadeOnUse.h"
#include "app/parents/mathlab/MathlabPanel.h"
#include "app/parents/statistics/BrenzoStatistics.h"
#include "engine/scene/Component.h"

namespace brenzo {

class BrenzoHomeGameScreen;
class ParentsScreen;

// The hub of the parents' area, and its one door for the rest of the app: the parents' screen, the math lab and the
// statistics panel. The main menu makes it on first use, after the home screen, on which the parents' screen lies; the
// math lab and the statistics panel are made when they are first needed.
class BrenzoMathlab : public Component, public Singleton<BrenzoMathlab> {
 public:
  explicit BrenzoMathlab(const Node& parent);

  // ---- The parents' screen
  // Fetches the current child's statistics and draws them. The reply hides the busy overlay.
  void StatisticData();
  void UpdateAvatarFromParentScreen();
  // The resource path of the current child's avatar, for Picture::SetSource.
  QString GetAvatarSprite() const;
  Node KidsContent() const;
  // The home panel, with either of its pages.

  // ---- Changing and editing the child
  void ChangePlayer();
  void ChangePlayerPanel();
  void OpenUpdatePlayerPage();
  void OpenUpdatePlayerPageFromStatistics();
  void OpenUpdatePlayerPageSuccess();
  void DisableAllowEditPlayer() { _allowEditPlayer = false; }

  // ---- The math lab
  void ShowMathlabPanel();
  void DisableMathlabPanel();
  // With -1 the header reads the current child's grade when it is next drawn.
  void SetPlayerGrade(int newGrade);
  void OpenStatistics();

  // ---- The question panel
  void LoadQuestionOnHomeScreen();
  // Needs no parents' area: it only loads the math questions.
  static void ShowLoadScreenForMathlab();
  void UpdateMathlabPanel();

  // Where the picker's carousel stood when it opened; it goes back there when it is closed without a choice.
  int SelectedPlayerIndex = 0;

 private:
  void OnCreate() override;
  Routine SaveQuestionsThenLoad();
  MathlabPanel* MakeMathlabPanel(const Node& place);
  BrenzoStatistics* MakeStatistics(const Node& place);
  // The grade that the math lab's header shows, which one that has not been made yet has still to read.
  int HeaderGrade() const;

  BrenzoHomeGameScreen& _home;
  Node _homeGamesPanel;
  ParentsScreen* _parentScreen = nullptr;
  MadeOnUse<MathlabPanel> _mathlabPanel{Root(), [this](const Node& place) { return MakeMathlabPanel(place); }};
  MadeOnUse<BrenzoStatistics> _statistics{Root(), [this](const Node& place) { return MakeStatistics(place); }};
  bool _allowEditPlayer = true;
  bool _googleClassroomTeacherFirstTime = false;
};

}  // namespace brenzo
