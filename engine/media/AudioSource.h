#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/media/AudioClip.h"

namespace brenzo {

// Plays one clip at a time. Whether it is playing follows the loop's clock, so the app behaves the same with no
// sound device, and on the test clock, where it is silent.
class AudioSource : private Owner {
 public:
  AudioSource();
  ~AudioSource() override;

  // Replaces whatever is playing.
  void Play(const AudioClip& clip, bool loop = false);
  void Stop();
  bool IsPlaying() const { return _playing.IsRunning(); }
  // From 0 to 1.
  void SetVolume(double volume);

  // Raised with the clip's name whenever any source starts one.
  static inline Event<QString> Played;

 private:
  class Output;
  Routine PlayThrough(AudioClip clip, bool loop);

  std::unique_ptr<Output> _output;
  RoutineHandle _playing;
  double _volume = 1;
};

}  // namespace brenzo
