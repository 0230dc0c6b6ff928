#include "app/home/landing/HomeGameScreen.h"
#include "app/home/videos/ChunkedPlayback.h"
#include "app/home/videos/VideoIcon.h"
#include "engine/storage/Files.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "tests/journeys/home/HomeJourney.h"

namespace brenzo {
namespace {

constexpr char kList[] = "/productservice/v1/videos";
constexpr char kConsumed[] = "/videos/consumed";

// Pulls the lever and taps the shortest video of three chunks.
LearningVideo PlayThreeChunks(Driver& ui, const std::function<void(const LearningVideo&)>& before = {}) {
  ui.Tap("VideoButton");
  ui.WaitFor("VideosList");
  std::optional<LearningVideo> found;
  for (const VideoIcon* tile : HomeGameScreen::Instance()->videoIcons) {
    const LearningVideo& video = tile->Video();
    if (video.NoOfChunks == 3 && (!found || video.VideoLength < found->VideoLength)) found = video;
  }
  if (before) before(found.value());
  const QString tile = QString("VideosList/Video%1").arg(found.value().videoID);
  ui.ScrollTo(tile);
  ui.Tap(tile);
  return *found;
}

TEST_F(HomeJourney, TheVideosLeverOpensTheListWhateverItsPicturesDo) {
  LaunchToHome();
  for (const bool picturesFail : {true, false}) {
    if (picturesFail) server.Fail("/files/pictures/*", 404);
    ui.Tap("VideoButton");
    ui.WaitFor("VideosList");
    ui.Wait(1);
    EXPECT_FALSE(ui.IsShowing("WorkingScreen"));
    EXPECT_EQ(ui.Find("VideosList/Tiles").ChildCount(), std::ssize(Sdk().VideosDetailIDs()));
    KeepShot(ui, "home-videos");
    ScrollToEnd("VideosList/Scroll");
    ui.Tap("VideosList/BackButton");
    server.ClearFaults();
  }
  for (const char* event : {"Reached", "user_scrolled", "user_reached_end", "btn_back"}) {
    EXPECT_EQ(Count(QString("VideoScreen_") + event), 2) << event;
  }
}

TEST_F(HomeJourney, ASlowFailedOrEmptyVideoListIsNoDeadEnd) {
  LaunchToHome();
  server.Delay(kList, backend::kOnce);
  ui.Tap("VideoButton");
  ui.WaitFor("WorkingScreen", 1.2);
  server.Release();
  ui.Tap("VideosList/BackButton");

  server.Fail(kList, 500, backend::kOnce);
  ui.Tap("VideoButton");
  ui.Tap("ErrorView/CloseButton");

  server.Replace(kList, {.body = R"({"video": []})"});
  ui.Tap("VideoButton");
  ui.WaitFor("EmptyNotice");
  ui.Tap("VideosList/BackButton");
}

TEST_F(HomeJourney, AThreeChunkVideoPlaysToItsEndAndReportsTheTimeWatched) {
  const auto family = LaunchToHome();
  const LearningVideo video = PlayThreeChunks(ui);
  WaitForEvent("video_playback_started");
  ui.Tap("PauseButton");
  KeepShot(ui, "home-video-player");
  ui.Wait(5.5);
  EXPECT_FALSE(ui.IsShowing("VideoUI"));
  ui.Tap("VideoPlayerContent/Surface");
  ui.Tap("PauseButton");
  EXPECT_EQ(Count("video_playback_paused") + Count("video_playback_resumed"), 2);

  WaitForEvent("video_playback_completed", video.VideoLength + 15);
  EXPECT_EQ(ParameterOf("video_playback_completed", "video_title"), video.Title);
  EXPECT_EQ(LastBody(kConsumed)["VideoID"], video.videoID);
  EXPECT_NEAR(server.WatchedSeconds(family.playerIds[0]), video.VideoLength, 1);

  ASSERT_TRUE(ui.Until([&] { return Count("video_playback_started") == 2; }));
  EXPECT_NE(ui.Text("VideoTitle"), video.Title);
  ui.Tap("VideoPlayerContent/BackButton");
  ui.WaitUntilTappable("VideosList/BackButton");
  EXPECT_EQ(RequestCount(kConsumed), 2);
}

// Taking down players that are playing takes some tenths of a second: the tap must not wait for it before the
// overlay answers it.
TEST_F(HomeJourney, TheBackButtonAnswersAtOnceAndTakesThePlayersDownWhenTheyAreStill) {
  const auto family = LaunchToHome();
  PlayThreeChunks(ui);
  WaitForEvent("video_playback_started");
  ui.Wait(2);
  ASSERT_GT(ui.Find("VideoPlayersHolder").ChildCount(), 0);
  ui.Tap("VideoPlayerContent/BackButton");
  EXPECT_TRUE(ui.IsShowing("WorkingScreen"));
  EXPECT_GT(ui.Find("VideoPlayersHolder").ChildCount(), 0);
  EXPECT_EQ(Count("BackBtnFromVideoPlayer"), 1);

  ui.WaitUntilTappable("VideosList/BackButton", 1.5);
  EXPECT_FALSE(ui.IsShowing("VideoPlayerContent"));
  ASSERT_TRUE(ui.Until([&] { return RequestCount(kConsumed) == 1; }));
  EXPECT_NEAR(server.WatchedSeconds(family.playerIds[0]), 2, 1);
  // Nothing of the video that was left plays on or opens again.
  ui.Wait(3);
  EXPECT_FALSE(ui.IsShowing("VideoPlayerContent"));
  EXPECT_EQ(Count("video_playback_started"), 1);
}

TEST_F(HomeJourney, AMissingChunkClosesThePlayer) {
  LaunchToHome();
  PlayThreeChunks(ui, [&](const LearningVideo& video) {
    server.Fail(ChunkAddress(video.VideoUrl, 1).section('/', -1).prepend('/').toStdString(), 404);
  });
  ui.Tap("ButtonOne", 30);
  EXPECT_FALSE(ui.IsShowing("VideoPlayerContent"));
  ui.WaitUntilTappable("VideosList/BackButton");
  EXPECT_EQ(RequestCount(kConsumed), 1);
  EXPECT_EQ(Count("video_playback_started"), 1);
}

TEST_F(HomeJourney, TheSplashVideoPlaysFromTheSecondLaunchAndADamagedOneStopsNothing) {
  LaunchToHome();
  const QString file = Sdk().SplashVideoLocalStoragePath();
  Launch();
  ui.WaitFor("BrenzoVideoBox/VideoView");
  ReachHome(ui);
  EXPECT_EQ(Count("SplashDownloadedVideo_reached"), 1);

  Files::Write(file, "not a video");
  Launch();
  ReachHome(ui);
  EXPECT_FALSE(Files::Read(file));
}

}  // namespace
}  // namespace brenzo
