#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// The app's own splash: the mascots hop up under the logo.
class BrenzoSplashAnimation : public Component {
 public:
  explicit BrenzoSplashAnimation(const Node& parent)
      : Component("app/frame/splash/BrenzoSplashAnimation.qml", parent) {}

  // Plays the animation once, and then calls back.
  void CheckForAnimationCOmpleted(std::function<void()> onComplete) {
    Start(Tween(kSeconds, Ease::Linear, [this](double progress) { Root().Set("progress", progress); }));
    After(kSeconds, std::move(onComplete));
  }
  // Tells when the animation's clip is the current one. There is only the one, so that is at once.
  void CheckForAnimationCOmpleted(const std::function<void(bool)>& onCurrent) const { onCurrent(true); }

 private:
  static constexpr double kSeconds = 2.5;
};

}  // namespace brenzo
