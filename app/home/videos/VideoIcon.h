#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// A learning video, as the backend lists it.
struct LearningVideo {
  int videoID = 0;
  QString Title;
  // The address of chunk 0.
  QString VideoUrl;
  int NoOfChunks = 0;
  int VideoLength = 0;
  // Null until it has been downloaded.
  QImage Thumbnail = {};
};

// One tile of the video list.
class VideoIcon : public Component {
 public:
  VideoIcon(const Node& parent, const LearningVideo& video);

  const LearningVideo& Video() const { return _video; }
  void SetTitle(const QString& title);
  // With a null image the tile keeps its own picture.
  void SetThumbnail(const QImage& thumbnail);
  void PlayVideo();

 private:
  LearningVideo _video;
};

}  // namespace brenzo
