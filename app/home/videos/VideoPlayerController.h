#pragma once

#include "app/home/videos/VideoIcon.h"
#include "app/services/analytics/EventParameters.h"

namespace brenzo {

class ChunkedPlayback;

// The video screen: plays the list's videos one after the other, round and round, and reports the time watched.
class VideoPlayerController : public Component, public Singleton<VideoPlayerController> {
 public:
  explicit VideoPlayerController(const Node& parent);
  ~VideoPlayerController() override;

  // Opens the player on a video. It tells the child to wait until the first chunk is prepared.
  void GenerateVideoChunkURL(const LearningVideo& video);
  // Pauses, or resumes.
  void Pause();
  void backBtn();

 private:
  void FirstChunkIsPrepared();
  void CurrentVideoLastChunkCompleted();
  void OnPlaybackFailed();
  LearningVideo NextVideo() const;
  // Ends the playback, and tells how much of it was watched.
  double StopPlayback();
  void PostVideoConsumed(double watchedSeconds);
  EventParameters CurrentVideoDictForEvent(std::optional<double> watchedSeconds = {}) const;
  void ShowControls();
  Routine BuySomeTime(bool failed);
  void Close(bool failed);

  Node _videoUI = Find("VideoUI");
  Node _poster = Find("Poster");
  Button _back = Find<Button>("BackButton");
  LearningVideo _video;
  // Null unless a video is loading, playing or paused.
  std::unique_ptr<ChunkedPlayback> _playback;
  // A playback left by the back button, silent until the player closes.
  std::unique_ptr<ChunkedPlayback> _leaving;
  RoutineHandle _hideControls;
  // The busy overlay's place under the back button, lent while a video loads. The overlay leaves it when the video
  // plays, at Back or on a failure; the place is given back at the latest when the player goes.
  std::shared_ptr<void> _loadingOverlay;
};

}  // namespace brenzo
