#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace brenzo {

// A sound in memory, as 16-bit samples. Copies share them.
struct AudioClip {
  QString name;
  int sampleRate = 0;
  int channels = 0;
  QByteArray samples;

  // Nothing unless the bytes are a 16-bit PCM WAV file.
  static std::optional<AudioClip> FromWav(const QString& name, const QByteArray& wav);

  // In seconds.
  double Length() const;
};

}  // namespace brenzo
