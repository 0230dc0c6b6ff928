#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// Fills a picture by itself, from the address that the server-driven texts hold under a section and key.
class ImageDownloader : public Component {
 public:
  ImageDownloader(const Picture& downloadedImage, const QString& type, const QString& subType, const QString& key);

  // The number after an address's last "@": 1 when there is no "@", 0 when no number follows it.
  static int GetVersion(const QString& url);
};

}  // namespace brenzo
