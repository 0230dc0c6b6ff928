/*
 * Plays short effects and spoken voice-overs, each from its own map of clips and sources. Effects
 * are read from sound files on first use, while voice-overs come from a bundle: the built-in one
 * at construction, then whichever is handed in later. Play and stop requests by name pass the
 * PlaySound switch first and then raise the event, before it is known whether such a sound exists,
 * so listeners also hear of missing ones.
 */
#include "app/services/audio/BrenzoAudioManager.h"

#include <algorithm>

#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/storage/AssetBundle.h"

namespace brenzo {
namespace {

// A key is also the file's name, so "shop" reads "sounds/shop.wav". Checking against this list
// first keeps unknown keys from reaching the files or adding entries to the map.
constexpr const char* kEffectKeys[] = {
    "buttonclick",   "answer_right", "answer_wrong",   "subquestion", "coin_collect",
    "highscore_win", "commandclick", "matrix",         "hittingwall", "loosinglife",
    "refreshbutton", "deletebutton", "tutorialbutton", "playbutton",  "revive",
    "shop",          "compulsory",   "generalError",   "textbox",     "bar",
};

// A file that cannot be read counts as empty, which leaves callers just the result of parsing to
// check.
QByteArray ReadSoundFile(const QString& name) {
  return Files::Read(Resources::RenderedFile("sounds/" + name)).value_or(QByteArray());
}

// With the language code "da", "get_a_grownup" becomes "get_a_grownup_da", which must match an
// asset's name in the bundle exactly.
QString InCurrentLanguage(const QString& sound) { return sound + '_' + BrenzoAudioManager::GetLanguage(); }

}  // namespace

BrenzoAudioManager::BrenzoAudioManager() {
  if (const auto builtIn = AssetBundle::Parse(ReadSoundFile("voices.bundle"))) DownloadedSoundsAssetbundle(*builtIn);
}

void BrenzoAudioManager::Play(const QString& key) {
  if (!PlaySound) return;
  PlaySoundEvent.Raise(key);
  if (std::ranges::none_of(kEffectKeys, [&](const char* known) { return key == known; })) return;
  // The file is read on the first use alone. If that fails, the entry stays with an empty clip,
  // and later calls do not try the file again.
  const auto [entry, isFirstUse] = _effects.try_emplace(key);
  Sound& effect = entry->second;
  if (isFirstUse) effect.clip = AudioClip::FromWav(key, ReadSoundFile(key + ".wav")).value_or(AudioClip());
  effect.source.Play(effect.clip);
}

void BrenzoAudioManager::StopMatrix() {
  if (!PlaySound) return;
  PlaySoundEvent.Raise("matrix");
  // Looks the entry up without creating it, so stopping an effect that was not played yet adds
  // nothing to the map.
  if (const auto matrix = _effects.find("matrix"); matrix != _effects.end()) matrix->second.source.Stop();
}

void BrenzoAudioManager::PlayOneTime(const AudioClip& clip) {
  // A clip that comes while another plays on this source is dropped, not queued.
  if (PlaySound && !_commonSource.IsPlaying()) _commonSource.Play(clip);
}

void BrenzoAudioManager::PlayVoiceOverSound(const QString& sound, const QString& subtopicID, const QString& questionID,
                                            const QString& operation, const QString& sublevel) {
  PlayVoice(sound, InCurrentLanguage(sound));
  // While sound is off, PlayVoice returns before it updates SoundNotFound. Without the first test,
  // an old result could log a warning for a sound that was not looked up.
  if (!PlaySound || !SoundNotFound) return;
  Log::Warning(QString("failed to find voice audio: %1 subtopic: %2 question: %3 operation: %4 sublevel: %5")
                   .arg(sound, subtopicID, questionID, operation, sublevel));
}

void BrenzoAudioManager::PlayVoiceOverSound() { PlayVoice("get_a_grownup", InCurrentLanguage("get_a_grownup")); }

void BrenzoAudioManager::PlayVoiceOver(const QString& voiceOverName) { PlayVoice(voiceOverName, voiceOverName); }

void BrenzoAudioManager::PlayVoice(const QString& sound, const QString& fullName) {
  if (!PlaySound) return;
  PlaySoundEvent.Raise(sound);
  const auto voice = _voiceOver.find(fullName);
  SoundNotFound = voice == _voiceOver.end();
  if (!SoundNotFound) voice->second.source.Play(voice->second.clip);
}

void BrenzoAudioManager::StopVoiceOverSound(const QString& sound) {
  if (!PlaySound) return;
  PlaySoundEvent.Raise(sound);
  // An empty name still reaches the listeners, but would otherwise be looked up as a bare language
  // ending and logged as missing.
  if (sound.isEmpty()) return;
  const auto voice = _voiceOver.find(InCurrentLanguage(sound));
  if (voice == _voiceOver.end()) return Log::Warning("failed to find voice audio: " + sound);
  voice->second.source.Stop();
}

QString BrenzoAudioManager::GetLanguage() { return Sdk().ConvertedCurrLang(); }

void BrenzoAudioManager::DownloadedSoundsAssetbundle(const AssetBundle& bundle) {
  _voiceOver.clear();
  for (const BundleAsset& asset : bundle.allAssets) {
    const auto clip = AudioClip::FromWav(asset.name, asset.content);
    // The first clip of a name wins. An asset that is no readable WAV gets no entry, so asking for
    // it counts as not found.
    if (clip && !_voiceOver.contains(asset.name)) _voiceOver[asset.name].clip = *clip;
  }
}

BrenzoAudioManager& Audio() { return PerRun<BrenzoAudioManager>(); }

}  // namespace brenzo
