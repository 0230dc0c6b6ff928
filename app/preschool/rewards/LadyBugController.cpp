#include "app/preschool/rewards/LadyBugController.h"

#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/core/Loop.h"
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
  if (on == _audioSource.IsPlaying()) return;
  if (!on) return PauseCrawl();
  if (!Audio().PlaySound) return;
  _crawlingSince = MainLoop().Now();
  _audioSource.Play(_crawl, true);
}

// The clip is a loop, so with its played part moved to the end it goes on from where it stopped.
void LadyBugController::PauseCrawl() {
  _audioSource.Stop();
  const auto frames = static_cast<qsizetype>((MainLoop().Now() - _crawlingSince) * _crawl.sampleRate);
  const qsizetype played = frames * _crawl.channels * qsizetype{sizeof(qint16)} % _crawl.samples.size();
  _crawl.samples = _crawl.samples.mid(played) + _crawl.samples.left(played);
}

}  // namespace brenzo
