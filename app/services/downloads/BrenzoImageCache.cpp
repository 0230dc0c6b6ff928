/*
 * Keeps the picture file and its version preference in step: a picture is returned when both are
 * there and the version matches, and a half that has lost its partner is removed on loading.
 */
#include "app/services/downloads/BrenzoImageCache.h"

#include <QBuffer>
#include <QFile>

#include "app/services/BrenzoPlayerPrefs.h"
#include "engine/runtime/Environment.h"
#include "engine/storage/Files.h"

namespace brenzo {
namespace {

constexpr char kStoredFormat[] = "PNG";

// Case is ignored because some file systems treat names that differ just in case as one file.
bool IsAppFile(const QString& name) {
  return QStringList{"subtopic_id.json", "brenzo_screen.json", "HomeScreenGames.json", "Splash", "BrenozoAssetsBundle"}
      .contains(name, Qt::CaseInsensitive);
}

}  // namespace

QImage BrenzoImageCache::Load(int version) const {
  if (!IsKeyUsable()) return {};
  if (!QFile::exists(Path())) BrenzoPlayerPrefs::DeleteKey(_key);
  if (!BrenzoPlayerPrefs::HasKey(_key) || BrenzoPlayerPrefs::GetIntPrefs(_key) != version) return {};

  const QImage image(Path(), kStoredFormat);
  // Removing both halves makes the next load a plain miss, so the picture can be fetched anew.
  if (image.isNull()) {
    QFile::remove(Path());
    BrenzoPlayerPrefs::DeleteKey(_key);
  }
  return image;
}

void BrenzoImageCache::Store(const QImage& image, int version) const {
  QBuffer png;
  // The version is saved last, so a failed encoding or write does not mark the new version as
  // stored.
  if (IsKeyUsable() && image.save(&png, kStoredFormat) && Files::Write(Path(), png.data())) {
    BrenzoPlayerPrefs::SavePrefs(_key, version);
  }
}

bool BrenzoImageCache::IsKeyUsable() const {
  return Files::IsPlainName(_key) && !IsAppFile(_key) && !BrenzoPlayerPrefs::IsAppKey(_key);
}

QString BrenzoImageCache::Path() const { return PersistentDataPath() + '/' + _key; }

}  // namespace brenzo
