#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The screen on which a parent creates a child profile or edits the current one.
class BrenzoPlayerCreator : public Component, public Singleton<BrenzoPlayerCreator> {
 public:
  explicit BrenzoPlayerCreator(const Node& parent) : Component(Node::Load("app/accounts/Hidden.qml", parent)) {}

  // The opening operations start their own routines.
  void ShowCreatePlayerScreen(Action /*loginWithNewPlayer*/, Action /*finishedDownloadingSubtopics*/) {}
  void StartCreatingNewPlayer(bool /*editingPlayer*/, int /*playerGrade*/, Action /*loginWithNewPlayer*/,
                              Action /*finishedDownloadingSubtopics*/) {}
  void SetSubjectIndex(const QString& /*subIdentifier*/) {}
  void SetCameFromStatistics(bool /*cameFromStatistics*/) {}
  void RegisterPlayer() {}
  void HidePanel() {}
  bool IsCreatePlayerPanelActive() const { return false; }
};

}  // namespace brenzo
