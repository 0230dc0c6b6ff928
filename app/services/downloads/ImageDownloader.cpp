/*
 * Waits, looks up the address, and hands it to the download queue with the version read from the
 * address itself.
 */
#include "app/services/downloads/ImageDownloader.h"

#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "engine/core/NumberText.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

// Leaves start-up the time to fetch the texts.
constexpr double kDelaySeconds = 5;

}  // namespace

ImageDownloader::ImageDownloader(const Picture& downloadedImage, const QString& type, const QString& subType,
                                 const QString& key)
    : Component(downloadedImage) {
  // The texts are captured by copy, since the constructor's references may be gone when the delay
  // ends.
  After(kDelaySeconds, [=, this] {
    const QString url = Sdk().GetImageUrl(type, subType, key);
    Downloads().LoadImage(this, url, GetVersion(url), [downloadedImage](const QImage& image) {
      Log::Error("LoadImage:: CallBack()");
      // A failed load leaves the picture as it was.
      if (!image.isNull()) downloadedImage.SetImage(image);
    });
  });
}

int ImageDownloader::GetVersion(const QString& url) {
  // "a.png@3" gives 3, "a.png@x" gives 0 and "a.png" gives 1.
  return url.contains('@') ? ParseInt(url.section('@', -1)).value_or(0) : 1;
}

}  // namespace brenzo
