#pragma once

#include <array>

#include "engine/media/VideoPlayer.h"

namespace brenzo {

// The address of a chunk: its number takes the place of the one character before the four-character extension.
QString ChunkAddress(const QString& videoUrl, int chunk);

// Plays one video's chunks back to back on two players that take turns. The next chunk is prepared once a third of the
// current one has played, so that no gap shows. Handlers of its events may destroy it.
class ChunkedPlayback : private Owner {
 public:
  static bool CanPlay(const QString& videoUrl, int chunkCount);

  // Prepares the first chunk, and plays it when it is ready.
  ChunkedPlayback(const Node& surface, QString videoUrl, int chunkCount);

  bool HasStarted() const { return _hasStarted; }
  bool IsPaused() const { return _paused; }
  // Ignored until the first chunk is prepared.
  void SetPaused(bool paused);
  // Pauses both players for good, before they are destroyed.
  void Silence();
  // Seconds of the finished chunks and of the current one.
  double WatchedSeconds() const;

  Event<> Started;
  // The first chunk's picture is on screen.
  Event<> Shown;
  Event<> Completed;
  Event<> Failed;

 private:
  VideoPlayer& PlayerOf(int chunk) const { return *_players[chunk % 2]; }
  void HandOver(int chunk);
  void OnPrepared();
  void OnShown();
  void OnEnded();
  void PlayCurrent();
  Routine LoadChunk();

  QString _videoUrl;
  int _chunkCount;
  // A video of one chunk has no second player.
  std::array<std::unique_ptr<VideoPlayer>, 2> _players;
  int _current = 0;
  int _lastHandedOver = -1;
  double _finishedSeconds = 0;
  bool _hasStarted = false;
  bool _paused = false;
};

}  // namespace brenzo
