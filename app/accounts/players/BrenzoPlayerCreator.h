#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

class PlayerForm;
struct Failure;

// The screen on which a parent creates a child profile or edits the current one.
class BrenzoPlayerCreator : public Component, public Singleton<BrenzoPlayerCreator> {
 public:
  explicit BrenzoPlayerCreator(const Node& parent);

  // For an account's first child: there is no way back.
  void ShowCreatePlayerScreen(Action loginWithNewPlayer, Action finishedDownloadingSubtopics);
  // For an edit, call SetSubjectIndex first.
  void StartCreatingNewPlayer(bool editingPlayer, int playerGrade, Action loginWithNewPlayer,
                              Action finishedDownloadingSubtopics);
  void SetSubjectIndex(const QString& subIdentifier);
  void HidePanel() { _createPlayerScreen.Hide(); }
  bool IsCreatePlayerPanelActive() const { return _createPlayerScreen.IsVisible(); }
  // Saves, unless another child has the name: then it asks first.
  void RegisterPlayer();
  void SameNamePlayerYes();
  void FinishedRegistringPlayer();

  Action OnLoginWithNewPlayer;
  Action OnFinishedDownloadingSubtopics;

 private:
  void OnCreate() override;
  void Open(bool editingPlayer, bool withBackButton);
  void FillNewProfile(const QString& subject);
  bool NeedsSameNameQuestion() const;
  void CreatePlayer();
  void UpdatePlayer();
  void OnFailureSave(const Failure& failure);
  void FetchAllPlayers();
  void OnSuccessPlayerList();
  void BackFromCreatePlayerScreen();

  Node _createPlayerScreen = Find("CreatePlayerScreen");
  Button _createPlayerButton = _createPlayerScreen.Find<Button>("CreatePlayerButton");
  Button _backFromCreatePlayerButton = _createPlayerScreen.Find<Button>("BackButton");
  PlayerForm* _form = nullptr;
  bool _editingPlayer = false;
};

}  // namespace brenzo
