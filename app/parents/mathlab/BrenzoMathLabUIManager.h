#pragma once

#include <vector>

#include "app/parents/mathlab/BrenzoTopicButton.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The topic picker: a tile for each math topic of the child's grade, of which one is ticked.
class BrenzoMathLabUIManager : public Component, public Singleton<BrenzoMathLabUIManager> {
 public:
  explicit BrenzoMathLabUIManager(const Node& panel) : Component(panel) {}

  // Builds the tiles anew from the cached topic list.
  void InstantiateTopic();
  void HandleTopicGO(bool show, bool destroy);
  void DestroyAllChildGO();
  // Nothing while no tile is ticked.
  std::optional<QString> TickedTopicKey() const;

  void SetMathlabAvatar() const;
  // The current language's flag.
  Picture GetImage() const { return Find<Picture>("CurrentFlag"); }

  QString SubtopicName;
  // The current topic: its key until a tile has been ticked for it, then that tile's display name.
  QString OperationName;
  // A subtopic that was chosen outside the picker.
  QString SavedIDFromMathlab;

 private:
  void Choose(const QString& topicName);

  Node _grid = Find("TopicGrid");
  std::vector<BrenzoTopicButton> _tiles;
};

}  // namespace brenzo
