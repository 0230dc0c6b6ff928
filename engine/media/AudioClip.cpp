/*
 * Walks the chunks of a WAV file, taking the format from one and the samples from a later one, and
 * skips other kinds.
 */
#include "engine/media/AudioClip.h"

#include <QtEndian>

namespace brenzo {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kFileHeaderBytes = 12;
constexpr int kChunkHeaderBytes = 8;
constexpr int kFormatBytes = 16;
constexpr int kPcm = 1;

template <class Number>
Number NumberAt(const QByteArray& bytes, qsizetype offset) {
  return qFromLittleEndian<Number>(bytes.constData() + offset);
}

}  // namespace

std::optional<AudioClip> AudioClip::FromWav(const QString& name, const QByteArray& wav) {
  if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return std::nullopt;
  AudioClip clip{.name = name};
  for (qsizetype at = kFileHeaderBytes; at + kChunkHeaderBytes <= wav.size();) {
    const QByteArray kind = wav.mid(at, 4);
    const qsizetype size = NumberAt<quint32>(wav, at + 4);
    // mid() stops at the end of the bytes, so a cut-off file yields the samples that it has.
    const QByteArray content = wav.mid(at + kChunkHeaderBytes, size);
    if (kind == "fmt " && content.size() >= kFormatBytes) {
      if (NumberAt<quint16>(content, 0) != kPcm || NumberAt<quint16>(content, 14) != kBytesPerSample * 8) break;
      clip.channels = NumberAt<quint16>(content, 2);
      clip.sampleRate = NumberAt<qint32>(content, 4);
    } else if (kind == "data" && clip.channels > 0 && clip.sampleRate > 0) {
      clip.samples = content;
      return clip;
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += kChunkHeaderBytes + size + size % 2;
  }
  return std::nullopt;
}

double AudioClip::Length() const {
  // 176400 bytes of stereo at 44100 Hz: / 2 / 2 / 44100 = 1 second. The empty test keeps a default
  // clip from dividing by zero.
  return samples.isEmpty() ? 0 : static_cast<double>(samples.size()) / kBytesPerSample / channels / sampleRate;
}

}  // namespace brenzo
