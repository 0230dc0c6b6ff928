/*
 * Waits briefly, then prepares the splash video and plays it as soon as it is ready. The end and a
 * failure both lead to EndReached, so whoever waits for VideoEnded is released either way.
 */
#include "app/home/videos/BrenzoVideoBox.h"

#include "app/services/AppSession.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/media/VideoPlayer.h"

namespace brenzo {
namespace {

constexpr double kStartDelay = 0.5;

}  // namespace

BrenzoVideoBox::BrenzoVideoBox(const Node& parent) : Component("app/home/videos/BrenzoVideoBox.qml", parent) {}
BrenzoVideoBox::~BrenzoVideoBox() = default;

Routine BrenzoVideoBox::PlayVideo() {
  co_await Seconds(kStartDelay);
  Session().previousScreen = "DownloadedSplashScreen";
  Analytics().LogOnBoardingBrenzoEvent(EventName::SplashDownloadedVideo_reached);

  _videoPlayer = MakeVideoPlayer(Root());
  // The handlers are in place before Prepare, so that no event is missed.
  _videoPlayer->Prepared.Subscribe(&_playback, [this] { _videoPlayer->Play(); });
  _videoPlayer->Ended.Subscribe(&_playback, [this] { EndReached(); });
  _videoPlayer->Failed.Subscribe(&_playback, [this] {
    VideoFailed.Raise();
    EndReached();
  });
  _videoPlayer->Prepare(_url);
}

void BrenzoVideoBox::EndReached() {
  // Ending the subscriptions first keeps a later player event from raising VideoEnded again.
  _playback.EndAll();
  VideoEnded.Raise();
}

}  // namespace brenzo
