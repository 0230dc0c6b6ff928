#pragma once

#include "engine/scene/Controls.h"

namespace brenzo {

// The math lab's two header strips, for topics and for levels, and the browser area that they belong to.
class MathlabHeader {
 public:
  static constexpr int kUnsetGrade = -1;

  explicit MathlabHeader(const Node& panel) : _panel(panel) {}

  int Grade() const { return _grade; }
  void SetPlayerGrade(int newGrade) { _grade = newGrade; }

  // The child's name and grade.
  void ShowTopicTopData();
  void ShowLeveTopData();
  void SetTopicNameText(const QString& operationName) const { _topicNameText.SetText(operationName); }
  void TopicBack();
  // The statistics facade knows no topics, so the browser has no tiles to build.
  void ShowTopics(bool clear) const;
  void ClearBrowser() const { _contentPanel.DestroyChildren(); }

 private:
  void SetupGrade();
  void FillUnsetGrade();

  Node _panel;
  Node _topicsTop = _panel.Find("TopicsTop");
  Node _levelsTop = _panel.Find("LevelsTop");
  Node _contentPanel = _panel.Find("Viewport").Child(0);
  Label _playerNameText = _topicsTop.Find<Label>("PlayerName");
  Label _playerGradeText = _topicsTop.Find<Label>("PlayerGrade");
  Label _playerGradeLevelsText = _levelsTop.Find<Label>("GradeLine");
  Label _topicNameText = _levelsTop.Find<Label>("TopicName");
  int _grade = kUnsetGrade;
};

}  // namespace brenzo
