#pragma once

#include "engine/media/AudioSource.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The ladybug that rides along under the tracing finger.
class LadyBugController : public Component {
 public:
  explicit LadyBugController(const Node& parent);

  // Its legs and its patter. Off pauses the sound, and on never starts it over.
  void SetAnimation(bool on);

 protected:
  void OnHidden() override { SetAnimation(false); }

 private:
  void PauseCrawl();

  AudioClip _crawl;
  double _crawlingSince = 0;
  AudioSource _audioSource;
};

}  // namespace brenzo
