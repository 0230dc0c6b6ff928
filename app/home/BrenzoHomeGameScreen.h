#pragma once

#include "app/home/StartChain.h"
#include "app/services/analytics/EventName.h"
#include "app/services/analytics/EventParameters.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

class FirstPlayerEntry;
class RecommendedGames;

// What a signed-in family sees: the child's page with the learning and play buttons, and the way to the parents' page.
// It starts hidden, until the recommendations or a ShowPanel bring it up.
class BrenzoHomeGameScreen : public Component, public Singleton<BrenzoHomeGameScreen> {
 public:
  explicit BrenzoHomeGameScreen(const Node& parent);

  // ---- Showing and refreshing

  void ShowPanel();
  // Keeps the busy overlay up until the recommendations are laid out.
  void ShowPanel(bool);
  // Also counts as a visit, once the overlay has gone.
  void UpdateScreen();
  void UpdateScreenForPlayer();
  void UpdateAvatarName();
  void HandleTopPanel(bool active) { _topPanel.SetVisible(active); }
  bool IsAvatarSelectionShowing() const;

  // For the cached recommendation reply. Without one, the built-in games are shown all the same.
  void ShowGameRecommendation();
  bool AreAllImagesLoaded() const { return _allImagesLoaded; }
  void SetAllImagesLoaded(bool loaded) { _allImagesLoaded = loaded; }

  // ---- Learning and playing

  void ClickOnLearningButton() { _startChain.Learn(); }
  void ClosePanel() { _startChain.Play(); }
  void FetchAssetBundle() { _startChain.FetchAssetBundle(); }
  // True from the learning button until the play button, so also after the series has ended.
  bool IsLearningButtonCliked() const { return _startChain.IsLearning(); }

  // ---- The parents' page. The parents' area puts its screen on ParentsPage and answers the events; the first event
  // from a control of this screen makes it.

  Node ParentsPage() const { return Find("ParentsPage"); }
  Node KidsContent() const { return Find("KidsContent"); }
  Node KidsScreenParentButton() const { return Find("ParentsButton"); }
  void WatchParentsScroll(const ScrollArea& parentScroll);
  // Has the next scroll of either page reported again.
  void ResetScrollReports() { _kidScrollReported = _parentsScrollReported = false; }
  void ShowMathlabScreen();
  void BackFromParentScreen();
  void SignOutBtnClick();

  Event<> ParentsButtonClicked;
  Event<> EditPlayerClicked;
  Event<> ShowMoreClicked;
  Event<> ChangeTopicClicked;
  Event<> LeftParentScreen;

  // ---- For other screens

  // A grade outside 0 to 5 leaves the label as it is.
  static void SetPlayerGrade(const Label& label, int grade);
  static void SetPlayerGrade(const Label& label, const QString& grade) { label.SetText(grade); }
  static void LogEvent(EventName event, const EventParameters& metadata = {});

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void RaiseForParents(const Event<>& event);
  void ShowPlayer(int avatarIndex);
  void EnterLearningUI();
  void KidsScroll(QPointF position);
  void ParentsScroll(QPointF position);
  Routine WaitForHomeScreen();

  Node _homeGameScreen = Find("HomePanel");
  Node _topPanel = Find("TopPanel");
  Picture _avatarImage = Find<Picture>("TopPanel/Avatar");
  Label _playerName = Find<Label>("TopPanel/PlayerName");
  Picture _currentGame = Find<Picture>("CurrentGame");
  StartChain _startChain{_homeGameScreen};
  RecommendedGames* _games = nullptr;
  FirstPlayerEntry* _avatarSelection = nullptr;
  bool _allImagesLoaded = false;
  bool _reachedReported = false;
  bool _kidScrollReported = false;
  bool _parentsScrollReported = false;
};

}  // namespace brenzo
