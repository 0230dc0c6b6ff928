#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The panel on which a parent chooses the current child.
class BrenzoPickPlayer : public Component, public Singleton<BrenzoPickPlayer> {
 public:
  explicit BrenzoPickPlayer(const Node& parent) : Component(Node::Load("app/accounts/Hidden.qml", parent)) {}

  // The opening operations start their own routines.
  void ShowPickPlayerPanel(bool /*cameFromMathlab*/, Action /*loginWithNewPlayer*/,
                           Action /*finishedDownloadingSubtopics*/) {}
  // Prepares the panel for the parents' area, which then calls ShowPanel.
  void ShowChoosePlayerPanel(bool /*cameFromMathlab*/) {}
  void ShowPanel() {}
  void HidePanel() {}
  int PlayerIndex() const { return 0; }
  void NewPlayer() {}
  void AddPlayer() {}
  void LoginWithNewPlayerFromMathlab() {}
};

}  // namespace brenzo
