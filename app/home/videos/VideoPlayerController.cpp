#include "app/home/videos/VideoPlayerController.h"

#include <algorithm>

#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/HomeReports.h"
#include "app/home/landing/HomeGameScreen.h"
#include "app/home/videos/ChunkedPlayback.h"

namespace brenzo {
namespace {

constexpr double kControlsSeconds = 5;
constexpr double kClosingSeconds = 1;

}  // namespace

VideoPlayerController::VideoPlayerController(const Node& parent)
    : Component("app/home/videos/VideoPlayerController.qml", parent) {
  Find<Button>("PauseButton").OnClick(this, &VideoPlayerController::Pause);
  _back.OnClick(this, &VideoPlayerController::backBtn);
  Root().On("touched", this, [this] { ShowControls(); });
}

VideoPlayerController::~VideoPlayerController() = default;

void VideoPlayerController::GenerateVideoChunkURL(const LearningVideo& video) {
  StopRoutines();
  _playback.reset();
  _leaving.reset();
  if (!ChunkedPlayback::CanPlay(video.VideoUrl, video.NoOfChunks)) return Close(true);

  // While a video loads, the busy overlay lies under the back button, by which the child can leave then too, also
  // while the player moves on to the next video.
  _loadingOverlay = WorkingScreen().ShowFrozenIn(Find("Loading"));
  _video = video;
  Find<Picture>("Poster/Thumbnail").SetImage(video.Thumbnail);
  _poster.Show();
  Find<Label>("VideoTitle").SetText(video.Title);
  Root().Set("paused", false);
  Root().Show();

  _playback = std::make_unique<ChunkedPlayback>(Find("VideoPlayersHolder"), video.VideoUrl, video.NoOfChunks);
  _playback->Started.Subscribe(this, [this] { FirstChunkIsPrepared(); });
  _playback->Shown.Subscribe(this, [this] { _poster.Hide(); });
  _playback->Completed.Subscribe(this, [this] { CurrentVideoLastChunkCompleted(); });
  _playback->Failed.Subscribe(this, [this] { OnPlaybackFailed(); });
  ShowControls();
}

void VideoPlayerController::FirstChunkIsPrepared() {
  ReportFrom(BrenzoScreenNames::VideoContentScreen, EventName::video_playback_started, CurrentVideoDictForEvent());
  // The chunk plays as soon as it is prepared.
  WorkingScreen().Unfreeze();
  WorkingScreen().ToggleWorkingScreen(false);
  ShowControls();
}

void VideoPlayerController::Pause() {
  if (!_playback || !_playback->HasStarted()) return;
  const bool pausing = !_playback->IsPaused();
  HomeGameScreen::SentEvents(pausing ? EventName::video_playback_paused : EventName::video_playback_resumed,
                             CurrentVideoDictForEvent(_playback->WatchedSeconds()));
  Root().Set("paused", pausing);
  _playback->SetPaused(pausing);
}

void VideoPlayerController::backBtn() {
  if (!_playback) return;
  const double watched = _playback->WatchedSeconds();
  // Taking down players that are playing takes some tenths of a second, which would hold back the overlay that
  // answers the tap. They are silenced now, and go when the player closes, paused and quick to take down.
  _leaving = std::exchange(_playback, nullptr);
  _leaving->Started.Unsubscribe(this);
  _leaving->Shown.Unsubscribe(this);
  _leaving->Completed.Unsubscribe(this);
  _leaving->Failed.Unsubscribe(this);
  _leaving->Silence();
  // The overlay that a loading video shows goes on over all of the player before the controls go, in the frame of
  // the tap; one that is not up yet fades in long after.
  Start(BuySomeTime(false));
  _hideControls.Stop();
  _videoUI.Hide();
  PostVideoConsumed(watched);
  HomeGameScreen::SentEvents(EventName::BackBtnFromVideoPlayer, CurrentVideoDictForEvent(watched));
}

void VideoPlayerController::CurrentVideoLastChunkCompleted() {
  PostVideoConsumed(StopPlayback());
  HomeGameScreen::SentEvents(EventName::video_playback_completed, CurrentVideoDictForEvent());
  GenerateVideoChunkURL(NextVideo());
}

void VideoPlayerController::OnPlaybackFailed() {
  if (const double watched = StopPlayback(); watched > 0) PostVideoConsumed(watched);
  Start(BuySomeTime(true));
}

LearningVideo VideoPlayerController::NextVideo() const {
  const auto* landing = HomeGameScreen::Instance();
  if (!landing) return _video;
  const auto& tiles = landing->videoIcons;
  auto tile = std::ranges::find(tiles, _video.VideoUrl, [](const VideoIcon* icon) { return icon->Video().VideoUrl; });
  if (tile == tiles.end()) return _video;
  return (++tile == tiles.end() ? tiles.front() : *tile)->Video();
}

double VideoPlayerController::StopPlayback() { return std::exchange(_playback, nullptr)->WatchedSeconds(); }

void VideoPlayerController::PostVideoConsumed(double watchedSeconds) {
  const BrenzoVideoConsumedAPIBody body{_video.videoID, static_cast<int>(watchedSeconds), Account().CurrentPlayerID()};
  SendAuthorised(this, &BrenzoDLLManager::PostVideoConsumedLength, body).OnFailure(this, [](const Failure& failure) {
    LogFailure("PostVideoConsumedLength", failure);
  });
}

EventParameters VideoPlayerController::CurrentVideoDictForEvent(std::optional<double> watchedSeconds) const {
  return {
      {"video_title", _video.Title}, {"video_length", _video.VideoLength}, {"consumed_video_length", watchedSeconds}};
}

void VideoPlayerController::ShowControls() {
  _videoUI.Show();
  _hideControls.Stop();
  if (_playback && _playback->HasStarted()) _hideControls = After(kControlsSeconds, [this] { _videoUI.Hide(); });
}

Routine VideoPlayerController::BuySomeTime(bool failed) {
  // The lent place, if any, is done with; the overlay goes on over all of the player and its controls.
  _loadingOverlay.reset();
  WorkingScreen().ShowFrozen();
  co_await Seconds(kClosingSeconds);
  _leaving.reset();
  Close(failed);
}

void VideoPlayerController::Close(bool failed) {
  WorkingScreen().Release();
  Root().Hide();
  if (failed) PopUp().ShowPopUp(this, kNoticeHeaderKey, "Video_VideoScreen_CannotPlay", {kOkKey});
}

}  // namespace brenzo
