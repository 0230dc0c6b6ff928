#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/home/landing/HomeGameScreen.h"
#include "app/home/videos/ChunkedPlayback.h"
#include "app/home/videos/VideoIcon.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Files.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "tests/journeys/home/HomeJourney.h"

namespace brenzo {
namespace {

constexpr char kList[] = "/productservice/v1/videos";
constexpr char kConsumed[] = "/videos/consumed";

// Plays on the test clock as the platform's player does in a real window, where a chunk takes about a fifth of a
// second to prepare. Every chunk is half a second long.
class PacedPlayer : public VideoPlayer, private Owner {
 public:
  static constexpr double kPrepareSeconds = 0.2;
  static constexpr double kChunkSeconds = 0.5;

  explicit PacedPlayer(double prepareSeconds = kPrepareSeconds) : _prepareSeconds(prepareSeconds) {}

  void Prepare(const QString& /*address*/) override {
    Stop();
    _step = After(_prepareSeconds, [this] {
      _state = State::Ready;
      Prepared.Raise();
    });
  }
  bool IsPrepared() const override { return _state == State::Ready || _state == State::Playing; }
  void Play() override {
    if (_state != State::Ready) return;
    _state = State::Playing;
    _startedAt = MainLoop().Now() - _position;
    _step = After(kChunkSeconds - _position, [this] {
      _state = State::AtEnd;
      Ended.Raise();
    });
  }
  void Pause() override {
    if (_state != State::Playing) return;
    _position = Position();
    _state = State::Ready;
    _step.Stop();
  }
  void Stop() override {
    _step.Stop();
    _state = State::Empty;
    _position = 0;
  }
  double Position() const override {
    if (_state == State::AtEnd) return kChunkSeconds;
    return _state == State::Playing ? MainLoop().Now() - _startedAt : _position;
  }
  double Length() const override { return _state == State::Empty ? 0 : kChunkSeconds; }

 private:
  enum class State { Empty, Ready, Playing, AtEnd };

  double _prepareSeconds;
  State _state = State::Empty;
  double _position = 0;
  double _startedAt = 0;
  RoutineHandle _step;
};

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
  // The player covers all of the landing panel, which draws nothing under it, and its picture covers the poster.
  // The list was still fading in when its tile was tapped.
  EXPECT_TRUE(ui.Until([&] { return !ui.IsShowing("HomegameScreenContent"); }, 1));
  EXPECT_FALSE(ui.IsShowing("VideosList/Scroll"));
  EXPECT_TRUE(ui.Until([&] { return !ui.IsShowing("Poster"); }, 1));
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
  EXPECT_FALSE(ui.IsShowing("VideoUI"));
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

// Moving on to the next video, the player prepares it under the busy overlay. A tap on Back in any frame of that
// closes the player, and the controls go in the frame of the tap.
TEST_F(HomeJourney, BackClosesThePlayerInEachFrameOfTheMoveToTheNextVideo) {
  LaunchToHome();
  PerRun<VideoPlayers>().make = [](const Node&) { return std::make_unique<PacedPlayer>(); };
  bool moved = false;
  for (int frame = 0; !moved; ++frame) {
    const int started = Count("video_playback_started");
    const int completed = Count("video_playback_completed");
    PlayThreeChunks(ui);
    ui.WaitUntilTappable("VideoPlayerContent/BackButton");
    const QPointF back = ui.Area("VideoPlayerContent/BackButton").center();
    ASSERT_TRUE(ui.Until([&] { return Count("video_playback_completed") > completed; }));
    for (int step = 0; step < frame; ++step) ui.Step();
    moved = Count("video_playback_started") == started + 2;

    ui.TapAt(back);
    ASSERT_EQ(Count("BackBtnFromVideoPlayer"), frame + 1) << "a tap " << frame << " frames into the move was lost";
    EXPECT_FALSE(ui.IsShowing("VideoUI"));
    ui.WaitUntilTappable("VideosList/BackButton", 1.5);
    EXPECT_FALSE(ui.IsShowing("VideoPlayerContent"));
    EXPECT_EQ(Count("video_playback_started"), moved ? started + 2 : started + 1);
    ui.Tap("VideosList/BackButton");
  }
}

// While a video loads the child can leave, by the back button that the layout puts in its corner: it keeps its place,
// its size and its name, above the wait, in every shape of the window.
TEST_F(HomeJourney, TheBackButtonKeepsItsPlaceWhileAVideoLoads) {
  AtHomeInEveryShape([&](bool /*portrait*/) {
    PerRun<VideoPlayers>().make = [](const Node&) { return std::make_unique<PacedPlayer>(/*prepareSeconds=*/3); };
    const int started = Count("video_playback_started");
    PlayThreeChunks(ui);
    ASSERT_EQ(Count("video_playback_started"), started);
    ASSERT_EQ(ui.Obstacle("VideoPlayerContent/BackButton"), std::nullopt);
    const QRectF loading = ui.Area("VideoPlayerContent/BackButton");
    ASSERT_TRUE(ui.Until([&] { return Count("video_playback_started") > started; }));
    EXPECT_EQ(ui.Area("VideoPlayerContent/BackButton"), loading);
    ui.Tap("VideoPlayerContent/BackButton");
    ui.Tap("VideosList/BackButton");
  });
}

// While a video loads the busy overlay is up and frozen, with its messages, where the player lays it under its back
// button: a hide asked meanwhile is ignored, and the back button still leaves. Once the first chunk plays it is down.
TEST_F(HomeJourney, WhileAVideoLoadsTheFrozenOverlayLiesUnderTheBackButton) {
  LaunchToHome();
  for (const bool leaving : {true, false}) {
    SCOPED_TRACE(leaving ? "leaving while it loads" : "waiting");
    PerRun<VideoPlayers>().make = [](const Node&) { return std::make_unique<PacedPlayer>(/*prepareSeconds=*/3); };
    const int started = Count("video_playback_started");
    PlayThreeChunks(ui);
    EXPECT_EQ(ui.Text("VideoPlayerContent/Loading/Message"), Localise("Generic_Waitcursor_KEY_WORK_MSG_1"));
    WorkingScreen().ToggleWorkingScreen(false);
    ui.Wait(1);
    EXPECT_TRUE(WorkingScreen().GetToggleStatus());
    EXPECT_TRUE(WorkingScreen().FreezeScreen);
    EXPECT_TRUE(ui.IsShowing("VideoPlayerContent/Loading/WorkingScreen"));
    EXPECT_EQ(ui.Obstacle("VideoPlayerContent/BackButton"), std::nullopt);
    if (leaving) {
      ui.Tap("VideoPlayerContent/BackButton");
      EXPECT_EQ(Count("BackBtnFromVideoPlayer"), 1);
      ui.WaitUntilTappable("VideosList/BackButton", 1.5);
      EXPECT_EQ(Count("video_playback_started"), started);
    } else {
      ASSERT_TRUE(ui.Until([&] { return Count("video_playback_started") > started; }));
      ui.Step();
      EXPECT_FALSE(WorkingScreen().GetToggleStatus());
      EXPECT_FALSE(WorkingScreen().FreezeScreen);
      EXPECT_FALSE(ui.IsShowing("WorkingScreen"));
      ui.Tap("VideoPlayerContent/BackButton");
      ui.WaitUntilTappable("VideosList/BackButton", 1.5);
    }
    EXPECT_FALSE(WorkingScreen().GetToggleStatus());
    ui.Tap("VideosList/BackButton");
  }
}

// Back while a video loads: the overlay that has told the child to wait goes on over all of the player, in every
// frame, neither gone for a moment nor fading in anew, until the list shows.
TEST_F(HomeJourney, BackWhileAVideoLoadsKeepsTheOverlayUpUntilTheListShows) {
  constexpr double kUntilTheList = 1.5;
  AtHomeInEveryShape([&](bool /*portrait*/) {
    PerRun<VideoPlayers>().make = [](const Node&) { return std::make_unique<PacedPlayer>(/*prepareSeconds=*/60); };
    PlayThreeChunks(ui);
    ui.Wait(1.5);
    // A point of the film and one of the card that tells to wait, beside its text and clear of the controls.
    const QPointF film = ui.Area("Poster").center();
    const QRectF message = ui.Area("VideoPlayerContent/Loading/Message");
    const QPointF card(message.right() + 2, message.center().y());
    const QImage waiting = ui.Picture();
    const auto colourAt = [](const QImage& picture, QPointF point) {
      return picture.pixelColor((point * picture.devicePixelRatio()).toPoint());
    };

    ui.TapAt(ui.Area("VideoPlayerContent/BackButton").center());
    QStringList bare;
    const double tapped = MainLoop().Now();
    while (!ui.IsShowing("VideosList/Scroll")) {
      const double after = MainLoop().Now() - tapped;
      ASSERT_LT(after, kUntilTheList) << "the list did not show";
      const QImage frame = ui.Picture();
      if (colourAt(frame, film) != colourAt(waiting, film) || colourAt(frame, card) != colourAt(waiting, card)) {
        bare.append(QString::number(after, 'f', 2));
      }
      ui.Step();
    }
    EXPECT_TRUE(bare.isEmpty()) << "at these seconds after the tap, the overlay was not up as before: "
                                << bare.join(' ').toStdString();
    EXPECT_FALSE(ui.IsShowing("WorkingScreen"));
    ui.Tap("VideosList/BackButton");
  });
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
