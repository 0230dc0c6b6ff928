#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// Brings the mascot on and then pops up a numbered banner for each question to come.
class IntroScreen : public Component {
 public:
  // Shows the completion panel, with the mascot dancing on it.
  Routine QuestionsComplete();
  void SetMascotAnim(const QString& /*animname*/) {}

  // Above five, a single banner shows the number.
  int numberOfQuestions = 1;

 protected:
  IntroScreen(const Node& parent, bool mascotCheers);

 private:
  void OnStart() override { Start(ShowBanners()); }
  void OnShown() override;
  Routine ShowBanners();

  bool _mascotCheers;
  Node _countBanners = Find("CountBanners");
};

class IntroScreenLandscape : public IntroScreen, public Singleton<IntroScreenLandscape> {
 public:
  explicit IntroScreenLandscape(const Node& parent) : IntroScreen(parent, true) {}
};

class IntroScreenPortrait : public IntroScreen, public Singleton<IntroScreenPortrait> {
 public:
  explicit IntroScreenPortrait(const Node& parent) : IntroScreen(parent, false) {}
};

}  // namespace brenzo
