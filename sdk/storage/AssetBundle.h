#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace brenzo {

// The kind of asset to load from a bundle.
enum class AssetType { AUDIO_CLIP, TEXTURE };

// One named file of a bundle.
struct BundleAsset {
  QString name;
  QByteArray content;

  // Audio clips are WAV files.
  bool IsAudioClip() const;
};

// Named assets in order. As a file: the line "BRENZO-VOICES 1", then for each asset the line "<bytes> <name>" and
// that many bytes.
struct AssetBundle {
  std::vector<BundleAsset> allAssets;

  // Nothing unless the bytes are one whole bundle.
  static std::optional<AssetBundle> Parse(const QByteArray& bytes);
};

}  // namespace brenzo
