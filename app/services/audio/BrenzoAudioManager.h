#pragma once

#include <map>

#include <QString>

#include "engine/media/AudioSource.h"

namespace brenzo {

struct AssetBundle;

// Plays the learning layer's sound effects and its spoken voice-overs.
class BrenzoAudioManager {
 public:
  BrenzoAudioManager();

  // Plays an effect such as "buttonclick" from its start. An unknown key plays nothing.
  void Play(const QString& key);
  void StopMatrix();
  // Does nothing while the clip handed in before is still playing.
  void PlayOneTime(const AudioClip& clip);
  // A source for sound that goes with a video.
  AudioSource& GetVideoAudio() { return _videoAudio; }

  // Plays the voice-over of a sound in the current language. The other arguments say which question lacks one.
  void PlayVoiceOverSound(const QString& sound, const QString& subtopicID, const QString& questionID,
                          const QString& operation, const QString& sublevel);
  // Asks the child to get a grown-up.
  void PlayVoiceOverSound();
  // Plays the voice-over of exactly that name, with no language added.
  void PlayVoiceOver(const QString& voiceOverName);
  void StopVoiceOverSound(const QString& sound);
  // The backend's language code, which ends the names of voice-overs.
  static QString GetLanguage();

  // Replaces every voice-over with the bundle's clips.
  void DownloadedSoundsAssetbundle(const AssetBundle& bundle);

  // Raised with the key or the sound's name before every play and stop.
  Event<QString> PlaySoundEvent;

  // While off, nothing plays or stops.
  bool PlaySound = true;
  // Whether the voice-over asked for last was missing.
  bool SoundNotFound = false;

 private:
  // Each sound has a source of its own, so different sounds overlap and the same one starts over.
  struct Sound {
    AudioClip clip;
    AudioSource source;
  };

  void PlayVoice(const QString& sound, const QString& fullName);

  std::map<QString, Sound> _effects;
  std::map<QString, Sound> _voiceOver;
  AudioSource _commonSource;
  AudioSource _videoAudio;
};

BrenzoAudioManager& Audio();

}  // namespace brenzo
