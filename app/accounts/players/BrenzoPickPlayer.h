#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The panel on which a parent chooses the current child.
class BrenzoPickPlayer : public Component, public Singleton<BrenzoPickPlayer> {
 public:
  explicit BrenzoPickPlayer(const Node& parent);

  // Opens the panel after a log-in. Only one that the parents' area has opened can be closed without a choice.
  void ShowPickPlayerPanel(bool cameFromMathlab, Action loginWithNewPlayer, Action finishedDownloadingSubtopics);
  // Prepares the panel for the parents' area, which then calls ShowPanel.
  void ShowChoosePlayerPanel(bool cameFromMathlab);
  void ShowPanel() { _pickPlayerPanel.Show(); }
  void HidePanel() { _pickPlayerPanel.Hide(); }
  // Comes back from the editor if a log-in still waits for its choice.
  void ResumeIfUnanswered();
  int PlayerIndex() const { return _playerIndex; }

  // Opens the editor, if the account has room for another child.
  void NewPlayer();
  // Opens the editor whatever the limit.
  void AddPlayer();
  void LoginWithNewPlayerFromMathlab();

 private:
  void Prepare(bool cameFromMathlab);
  void ShowPlayer() const;
  void Step(int direction);
  void SelectPlayer();
  void EnterHomeAfterLogIn();
  void ClosePanel();
  void OpenEditor();

  Node _pickPlayerPanel = Find("PickPlayerPanel");
  Button _closePanelButton = _pickPlayerPanel.Find<Button>("PickPlayerCloseButton");
  Picture _avatarImage = _pickPlayerPanel.Find<Picture>("Avatar/AvatarImage");
  Label _playerName = _pickPlayerPanel.Find<Label>("PlayerName");
  Node _dots = _pickPlayerPanel.Find("Dots");
  Action _onLoginWithNewPlayer;
  Action _onFinishedDownloadingSubtopics;
  int _playerIndex = 0;
  bool _canBeClosed = true;
};

}  // namespace brenzo
