/*
 * Builds one tile per topic name and keeps the choice in OperationName, where a click stores the
 * name and reticks the tiles. The caller must put the current topic's key there before
 * InstantiateTopic, and TickedTopicKey turns the chosen name back into a key for saving.
 */
#include "app/parents/mathlab/BrenzoMathLabUIManager.h"

#include "app/accounts/avatars/Avatars.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

void BrenzoMathLabUIManager::InstantiateTopic() {
  DestroyAllChildGO();
  const bool ticksAll = Account().IsProgrammingSelected();
  for (const QString& name : Sdk().GetMathlabValues()) {
    auto tile = Node::Load<BrenzoTopicButton>("app/parents/mathlab/BrenzoTopicButton.qml", _grid);
    tile.SetName("Topic" + QString::number(_tiles.size()));
    tile.SetData(name);
    // Swaps the key for the display name of its tile, before the tick is set: key "add" with a
    // tile "Addition" leaves "Addition", which then ticks that tile.
    if (!ticksAll && OperationName == Sdk().GetMathlabKeyFromValue(name)) OperationName = name;
    tile.SetTicked(ticksAll || OperationName == name);
    tile.OnClick(this, [this, name] { Choose(name); });
    _tiles.push_back(tile);
  }
}

void BrenzoMathLabUIManager::Choose(const QString& topicName) {
  OperationName = topicName;
  for (const BrenzoTopicButton& tile : _tiles) tile.SetTicked(tile.topicName == topicName);
  Analytics().LogBrenzoEvent(EventName::Mathlab_mathsubtopic_Btn_clicked, {{"subtopic_name", topicName}});
}

void BrenzoMathLabUIManager::HandleTopicGO(bool show, bool destroy) {
  if (destroy) return DestroyAllChildGO();
  for (const BrenzoTopicButton& tile : _tiles) tile.SetVisible(show);
}

void BrenzoMathLabUIManager::DestroyAllChildGO() {
  _tiles.clear();
  _grid.DestroyChildren();
}

std::optional<QString> BrenzoMathLabUIManager::TickedTopicKey() const {
  const QString key = Sdk().GetMathlabKeyFromValue(OperationName);
  // OperationName outlives DestroyAllChildGO, so an empty tile list must count as no choice too.
  if (_tiles.empty() || key.isEmpty()) return std::nullopt;
  return key;
}

void BrenzoMathLabUIManager::SetMathlabAvatar() const {
  ShowAvatarWithIndex(Account().CurrentPlayerAvatarIndex(), Find<Picture>("TopicsTop/Avatar"));
}

}  // namespace brenzo
