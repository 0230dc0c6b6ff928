#pragma once

#include "app/services/analytics/EventName.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The moving parts of the landing panel: two levers that each slide away to open a list, and a mascot that works them
// and gets bored when nobody does.
class HomeGameScreenTweens : public Component {
 public:
  // Both are ignored from one press until CloseContent.
  void ShowGameList();
  void ShowVideosList();
  // Shows the list whose lever was used.
  void LoadThePanel();
  // Closes either list and puts everything back.
  virtual void CloseContent();

  // The information buttons of the games list and of the video list.
  void GameCloseHelpMenu();
  void CloseHelpMenu();

  void FetchGameRecommendationNow();
  void HandleMainContent(bool active) const { Find("HomegameScreenContent").SetVisible(active); }
  bool IsVideoContentEnable() const { return _videos.list.IsVisible(); }
  const Node& GamesList() const { return _games.list; }
  const Node& VideosList() const { return _videos.list; }
  // While switched off, the mascot does not get bored.
  void SetEnabled(bool enabled);

  static void loadThePanels() { loadPanel.Raise(); }
  static void ShowVidListEventCall() { openVideoList.Raise(); }
  static void ShowGameListEventCall() { openGameList.Raise(); }
  static void BaloonPress() { baloonPress.Raise(); }

  // A list is ready to be shown.
  static inline Event<> loadPanel;
  static inline Event<> openVideoList;
  static inline Event<> openGameList;
  static inline Event<> baloonPress;

 protected:
  explicit HomeGameScreenTweens(const Node& panel);

  void OnHidden() override { _rayCastResistant.Hide(); }

 private:
  // A lever and what belongs to it.
  struct Side {
    Side(const Node& panel, const QString& name, const QString& listName, double outwards);
    void PutBack() const;

    Button holder;
    Node icon;
    Node background;
    Node list;
    // The way to the nearer edge of the screen: 1 is right, -1 left.
    double outwards;
    QPointF holderRest;
    QPointF iconRest;
  };

  bool PressLever(const Side& side, EventName event);
  Routine GamesRoutine();
  Routine VideosRoutine();
  Routine Slide(const Side* side);
  Routine RevealList();
  void SetCanGetBored(bool canGetBored);
  Routine GetBored();

  Side _games{Root(), "Game", "GamesList", 1};
  Side _videos{Root(), "Video", "VideosList", -1};
  Node _rayCastResistant = Find("RayCastResistant");
  // The side that slides or has slid.
  const Side* _sliding = nullptr;
  bool _leverUsed = false;
  bool _enabled = true;
  bool _canGetBored = true;
  RoutineHandle _boredom;
  // Whatever a lever has set going.
  Owner _opening;
};

}  // namespace brenzo
