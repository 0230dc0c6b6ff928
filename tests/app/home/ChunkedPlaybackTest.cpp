/*
 * Drives a video split into numbered chunks with scripted players in place of real ones, and
 * checks which player loads, plays and stops when. Two players alternate: while one plays, the
 * other prepares the next chunk, and the end of a chunk hands over to it. Tests act as the video
 * backend by raising Prepared, Shown and Ended, and they move the position and the clock by hand.
 * The players' records of loads and stops show what the playback asked of them.
 */
#include "app/home/videos/ChunkedPlayback.h"
#include "engine/core/PerRun.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

// Does what a test tells it to. Every chunk is six seconds long.
struct ScriptedPlayer : VideoPlayer {
  void Prepare(const QString& address) override {
    // Loading stops the player first, so it also adds to stops and clears prepared.
    Stop();
    loaded.append(address.section('/', -1));
  }
  bool IsPrepared() const override { return prepared; }
  void Play() override { playing = true; }
  void Pause() override { playing = false; }
  void Stop() override {
    prepared = playing = false;
    position = 0;
    ++stops;
  }
  double Position() const override { return position; }
  double Length() const override { return 6; }

  void BecomeReady() {
    // Set before the signal, because a listener may ask IsPrepared or start playing at once.
    prepared = true;
    Prepared.Raise();
  }
  void ShowPicture() { Shown.Raise(); }
  void End() {
    // The position stays at the end, so the chunk counts in full. The flags are cleared before the
    // signal because its listeners may load this player again.
    position = Length();
    prepared = playing = false;
    Ended.Raise();
  }

  QStringList loaded;
  bool prepared = false;
  bool playing = false;
  double position = 0;
  int stops = 0;
};

class ChunkedPlaybackTest : public RuntimeTest {
 protected:
  void Open(int chunks) {
    // The factory has to be in place before the playback is created below. The playback owns the
    // players, and the test keeps plain pointers that are valid while it lives.
    PerRun<VideoPlayers>().make = [this](const Node&) {
      auto player = std::make_unique<ScriptedPlayer>();
      players.push_back(player.get());
      return player;
    };
    playback.emplace(Node(), "https://videos.example/v_0.mp4", chunks);
    playback->Completed.Subscribe(&listener, [this] { ++completions; });
  }
  void PlayTo(ScriptedPlayer* player, double seconds) {
    // The playback notices a new position when time passes, hence the short wait.
    player->position = seconds;
    clock.Wait(0.1);
  }

  // Declared before the playback and so destroyed after it, which keeps the subscriber alive as
  // long as the signal.
  Owner listener;
  std::vector<ScriptedPlayer*> players;
  std::optional<ChunkedPlayback> playback;
  int completions = 0;
};

TEST(ChunkAddresses, OnlyTheCharacterBeforeTheExtensionChanges) {
  EXPECT_EQ(ChunkAddress("http://a/lesson_0.mp4", 11), "http://a/lesson_11.mp4");
  // One character is replaced however many digits precede it: in lesson10 the 0 becomes 2.
  EXPECT_EQ(ChunkAddress("http://a/lesson10.mp4", 2), "http://a/lesson12.mp4");
  EXPECT_FALSE(ChunkedPlayback::CanPlay("http://a/lesson_0.mp4", 0));
  EXPECT_FALSE(ChunkedPlayback::CanPlay(".mp4", 1));
  // A path on the device is refused, although its name has the right form.
  EXPECT_FALSE(ChunkedPlayback::CanPlay("/home/me/private_0.mp4", 1));
}

TEST_F(ChunkedPlaybackTest, PlayersTakeTurnsAndPrepareTheNextChunkAfterAThird) {
  Open(3);
  players[0]->BecomeReady();
  // A third of six seconds is 2, so 1.9 is just too early.
  PlayTo(players[0], 1.9);
  EXPECT_TRUE(players[1]->loaded.isEmpty());
  PlayTo(players[0], 2);
  players[1]->BecomeReady();
  EXPECT_FALSE(players[1]->playing);

  players[0]->End();
  EXPECT_TRUE(players[1]->playing);
  PlayTo(players[1], 3);
  // One full chunk and 3 seconds of the second: 6 + 3 = 9.
  EXPECT_EQ(playback->WatchedSeconds(), 9);
  players[0]->BecomeReady();
  players[1]->End();
  players[0]->End();

  EXPECT_THAT(players[0]->loaded, ElementsAre("v_0.mp4", "v_2.mp4"));
  EXPECT_THAT(players[1]->loaded, ElementsAre("v_1.mp4"));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(playback->WatchedSeconds(), 18);
}

TEST_F(ChunkedPlaybackTest, AChunkThatEndsEarlyWaitsForTheNextAndForAPauseToEnd) {
  Open(2);
  playback->SetPaused(true);
  players[0]->BecomeReady();
  EXPECT_TRUE(players[0]->playing) << "a pause before the start is ignored";

  // The chunk ends without ever being seen past its third, so the next one starts loading now and
  // the playback has to wait for it.
  players[0]->End();
  playback->SetPaused(true);
  players[1]->BecomeReady();
  EXPECT_FALSE(players[1]->playing);
  // Readiness and the end of the pause are both needed, in either order, before the next chunk
  // plays. It was loaded once.
  playback->SetPaused(false);
  EXPECT_TRUE(players[1]->playing);
  EXPECT_THAT(players[1]->loaded, ElementsAre("v_1.mp4"));
}

// A chunk that has ended keeps its last picture until the next chunk shows one, and no longer, as it would be drawn
// under that for nothing.
TEST_F(ChunkedPlaybackTest, AChunksPictureGoesOnceTheNextOneShowsItsOwn) {
  Open(3);
  int shown = 0;
  playback->Shown.Subscribe(&listener, [&] { ++shown; });
  players[0]->BecomeReady();
  players[0]->ShowPicture();
  EXPECT_EQ(shown, 1);

  PlayTo(players[0], 2);
  players[1]->BecomeReady();
  players[0]->End();
  // Counted after the end and before any new load, as loading raises the number too.
  const int stops = players[0]->stops;
  clock.Wait(0.5);
  EXPECT_EQ(players[0]->stops, stops);
  players[1]->ShowPicture();
  EXPECT_EQ(players[0]->stops, stops + 1);
  // Shown is passed on for the first picture of the whole video and not again for later chunks.
  EXPECT_EQ(shown, 1);

  // Shown as late as after the next chunk was handed over, it leaves that chunk alone.
  PlayTo(players[1], 2);
  players[1]->ShowPicture();
  EXPECT_THAT(players[0]->loaded, ElementsAre("v_0.mp4", "v_2.mp4"));
  players[0]->BecomeReady();
  EXPECT_TRUE(players[0]->IsPrepared());
}

TEST_F(ChunkedPlaybackTest, OneChunkNeedsOnePlayer) {
  Open(1);
  ASSERT_EQ(players.size(), 1U);
  players[0]->BecomeReady();
  // Well past a third, yet there is no next chunk to prepare and no second player to do it.
  PlayTo(players[0], 5);
  players[0]->End();
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace brenzo
