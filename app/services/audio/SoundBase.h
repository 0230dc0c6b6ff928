#pragma once

#include <list>
#include <optional>
#include <vector>

#include <QStringList>

#include "engine/media/AudioSource.h"

namespace brenzo {

// The host game's sounds. Its music is muted while the learning layer's interface is on screen.
class SoundBase : private Owner {
 public:
  static SoundBase& Instance();

  SoundBase();

  // Follows the learning-UI flag.
  void ToggleMusic(bool isLearningUiOn);
  bool IsMusicOn() const { return _isMusicOn; }
  // The source on which the host game plays its music; made on first use.
  AudioSource& Music();

  // Overlaps whatever is playing.
  void PlaySound(const AudioClip& clip);
  void PlaySoundsRandom(const std::vector<AudioClip>& clips);
  // For many things that sound at once: a clip of the same name does not start twice in the same instant.
  void PlayLimitSound(const AudioClip& clip);

  // While off, the music ignores the learning-UI flag.
  bool canToggleAudio = true;

 private:
  bool _isMusicOn;
  std::optional<AudioSource> _music;
  std::list<AudioSource> _sources;
  QStringList _clipsPlaying;
};

}  // namespace brenzo
