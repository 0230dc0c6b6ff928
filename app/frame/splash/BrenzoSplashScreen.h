#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// Plays the splash video that an earlier launch stored or, while it fetches that, the app's own animation.
class BrenzoSplashScreen : public Component, public Singleton<BrenzoSplashScreen> {
 public:
  BrenzoSplashScreen();

  // Call it once the splash-video reply is cached. At the splash's end, start-up goes on.
  void CheckAndPlayVideo();
  bool IsSplashVideoAvailable() const;
  bool VideoAnimationEnded() const { return _videoEnded; }
  // Removes the splash if it has ended.
  void DestroyCloneObjects();

 private:
  void PlayLocalAnimation();
  void PlayDownloadedVideo();
  void EndSplash();

  bool _videoEnded = false;
};

}  // namespace brenzo
