#include "app/preschool/rewards/LadyBugController.h"

#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace brenzo {

LadyBugController::LadyBugController(const Node& parent)
    : Component("app/preschool/rewards/LadyBugController.qml", parent) {
  const auto wav = Files::Read(Resources::RenderedFile("sounds/ladybug_crawl.wav"));
  _crawl = AudioClip::FromWav("ladybug_crawl", wav.value_or("")).value_or(AudioClip());
}

void LadyBugController::SetAnimation(bool on) {
  Root().Set("crawling", on);
  if (!on) return _audioSource.Stop();
  if (Audio().PlaySound && !_audioSource.IsPlaying()) _audioSource.Play(_crawl, true);
}

}  // namespace brenzo
