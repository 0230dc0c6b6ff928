#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

class VideoPlayer;

// Plays the downloaded splash video once, filling its parent. Its owner removes it.
class BrenzoVideoBox : public Component {
 public:
  explicit BrenzoVideoBox(const Node& parent);
  ~BrenzoVideoBox() override;

  // The local path of the file.
  void SetVideoData(const QString& url) { _url = url; }
  void StartVideo() { Start(PlayVideo()); }

  // Raised once, also when the file cannot be played: start-up waits for it.
  Event<> VideoEnded;
  // Raised just before VideoEnded when the file cannot be played.
  Event<> VideoFailed;

 private:
  Routine PlayVideo();
  void EndReached();

  QString _url;
  std::unique_ptr<VideoPlayer> _videoPlayer;
  Owner _playback;
};

}  // namespace brenzo
