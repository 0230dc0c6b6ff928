#include "sdk/storage/AssetBundle.h"

namespace brenzo {

bool BundleAsset::IsAudioClip() const {
  constexpr int kFormatOffset = 8;
  return content.startsWith("RIFF") && content.mid(kFormatOffset, 4) == "WAVE";
}

std::optional<AssetBundle> AssetBundle::Parse(const QByteArray& bytes) {
  constexpr QByteArrayView kSignature = "BRENZO-VOICES 1\n";
  if (!bytes.startsWith(kSignature)) return std::nullopt;

  AssetBundle bundle;
  for (qsizetype position = kSignature.size(); position < bytes.size();) {
    const qsizetype lineEnd = bytes.indexOf('\n', position);
    if (lineEnd < 0) return std::nullopt;
    const QString line = QString::fromUtf8(bytes.sliced(position, lineEnd - position));
    const QString name = line.section(' ', 1);
    const qsizetype length = line.section(' ', 0, 0).toLongLong();
    position = lineEnd + 1;
    if (name.isEmpty() || length <= 0 || length > bytes.size() - position) return std::nullopt;
    bundle.allAssets.push_back({name, bytes.sliced(position, length)});
    position += length;
  }
  return bundle;
}

}  // namespace brenzo
