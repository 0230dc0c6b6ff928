/*
 * Gives the host game one music source and a growing pool of sources for its other sounds. The
 * music's volume follows the learning interface's toggle event, while pooled sounds ignore it.
 */
#include "app/services/audio/SoundBase.h"

#include <algorithm>

#include "app/frame/BrenzoUI.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"

namespace brenzo {
namespace {

constexpr double kSameInstantSeconds = 0.01;

float MusicVolume(bool isOn) { return isOn ? 1 : 0; }

}  // namespace

SoundBase& SoundBase::Instance() { return PerRun<SoundBase>(); }

SoundBase::SoundBase() : _isMusicOn(!LearningUI().IsEnabled()) {
  LearningUI().UIToggleEvent.Subscribe(this, [this](bool enabled) { ToggleMusic(enabled); });
}

void SoundBase::ToggleMusic(bool isLearningUiOn) {
  if (!canToggleAudio) return;
  _isMusicOn = !isLearningUiOn;
  // Before the music source exists just the flag changes, and nothing is saved. Music() applies
  // the flag when it makes the source.
  if (!_music) return;
  _music->SetVolume(MusicVolume(_isMusicOn));
  BrenzoPlayerPrefs::SavePrefs("Music", MusicVolume(_isMusicOn));
}

AudioSource& SoundBase::Music() {
  if (!_music) _music.emplace().SetVolume(MusicVolume(_isMusicOn));
  return *_music;
}

void SoundBase::PlaySound(const AudioClip& clip) {
  // Reuses a source that has finished and adds one when they are all busy. A list keeps playing
  // sources in place as it grows.
  const auto idle = std::ranges::find_if_not(_sources, &AudioSource::IsPlaying);
  (idle != _sources.end() ? *idle : _sources.emplace_back()).Play(clip);
}

void SoundBase::PlaySoundsRandom(const std::vector<AudioClip>& clips) {
  if (!clips.empty()) PlaySound(clips[Random::Range(0, static_cast<int>(clips.size()))]);
}

void SoundBase::PlayLimitSound(const AudioClip& clip) {
  if (_clipsPlaying.contains(clip.name)) return;
  _clipsPlaying.append(clip.name);
  PlaySound(clip);
  // Each name waits equally long, so the oldest entry is the one whose time is up.
  After(kSameInstantSeconds, [this] { _clipsPlaying.removeFirst(); });
}

}  // namespace brenzo
