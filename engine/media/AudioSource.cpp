#include "engine/media/AudioSource.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "engine/core/Loop.h"

namespace brenzo {

// A clip on its way to the sound device.
class AudioSource::Output {
 public:
  Output(const AudioClip& clip, double volume) : _sink(FormatOf(clip)) {
    _samples.setData(clip.samples);
    _samples.open(QIODevice::ReadOnly);
    _sink.setVolume(volume);
    _sink.start(&_samples);
  }
  // Stopping a sink waits until it has played its buffer, unless that is dropped first.
  ~Output() { _sink.reset(); }

  void SetVolume(double volume) { _sink.setVolume(volume); }

 private:
  static QAudioFormat FormatOf(const AudioClip& clip) {
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(clip.sampleRate);
    format.setChannelCount(clip.channels);
    return format;
  }

  QBuffer _samples;
  QAudioSink _sink;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play(const AudioClip& clip, bool loop) {
  Stop();
  if (clip.Length() <= 0) return;
  _playing = Start(PlayThrough(clip, loop));
  Played.Raise(clip.name);
}

void AudioSource::Stop() {
  StopRoutines();
  _output.reset();
}

void AudioSource::SetVolume(double volume) {
  _volume = volume;
  if (_output) _output->SetVolume(volume);
}

Routine AudioSource::PlayThrough(AudioClip clip, bool loop) {
  do {
    if (!MainLoop().IsOnTestClock() && !QMediaDevices::defaultAudioOutput().isNull()) {
      _output = std::make_unique<Output>(clip, _volume);
    }
    co_await Seconds(clip.Length());
  } while (loop);

  // The device lags behind the clock.
  constexpr double kLongestLatency = 1;
  After(kLongestLatency, [this] { _output.reset(); });
}

}  // namespace brenzo
