#pragma once

#include "engine/scene/Node.h"

namespace brenzo {

// What the learning and play buttons do: learn from the backend where the child stands, then start a question series
// or hand the screen to the host game. Which of the two is decided by the button pressed last when the chain ends.
class StartChain : private Owner {
 public:
  explicit StartChain(Node homePanel) : _homePanel(std::move(homePanel)) {}

  void Learn();
  void Play();
  bool IsLearning() const { return _isLearningButtonCliked; }

  // Loads the voice-overs for the current child, from the device if they are stored there. A failure is only logged.
  void FetchAssetBundle();

 private:
  void FetchingQuestionProgression4();
  void FetchCurrentSubtopic();
  void ChangeToFirstSubtopic();
  void FetchingQuestions();
  Routine Finish(bool tracing);
  void StartSeries(bool tracing);
  void HandOverToGame();
  void LoadVoiceOvers();

  Node _homePanel;
  bool _isLearningButtonCliked = false;
};

}  // namespace brenzo
