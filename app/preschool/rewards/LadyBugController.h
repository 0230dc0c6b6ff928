#pragma once

#include "engine/media/AudioSource.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The ladybug that rides along under the tracing finger.
class LadyBugController : public Component {
 public:
  explicit LadyBugController(const Node& parent);

  // Its legs and its patter. Switching it on again does not restart the sound.
  void SetAnimation(bool on);

 protected:
  void OnHidden() override { SetAnimation(false); }

 private:
  AudioClip _crawl;
  AudioSource _audioSource;
};

}  // namespace brenzo
