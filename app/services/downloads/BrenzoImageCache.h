#pragma once

#include <QImage>

namespace brenzo {

// The stored copy of one picture: a PNG file in the persistent data folder and a preference that holds its version,
// both named after the last segment of its address. Addresses that end alike share them.
class BrenzoImageCache {
 public:
  explicit BrenzoImageCache(const QString& url) : _key(url.section('/', -1)) {}

  // A null image unless that very version is stored. A file that cannot be decoded is deleted.
  QImage Load(int version) const;
  void Store(const QImage& image, int version) const;

 private:
  // The key comes from outside, and must not name a file or a preference that is something else.
  bool IsKeyUsable() const;
  QString Path() const;

  QString _key;
};

}  // namespace brenzo
