#include "app/home/videos/ChunkedPlayback.h"

#include "engine/network/HttpMessages.h"

namespace brenzo {
namespace {

constexpr int kExtensionLength = 4;
constexpr double kHandOverShare = 1.0 / 3;

}  // namespace

QString ChunkAddress(const QString& videoUrl, int chunk) {
  return videoUrl.chopped(kExtensionLength + 1) + QString::number(chunk) + videoUrl.right(kExtensionLength);
}

bool ChunkedPlayback::CanPlay(const QString& videoUrl, int chunkCount) {
  return chunkCount >= 1 && videoUrl.size() > kExtensionLength && IsWebAddress(ChunkAddress(videoUrl, 0));
}

ChunkedPlayback::ChunkedPlayback(const Node& surface, QString videoUrl, int chunkCount)
    : _videoUrl(std::move(videoUrl)), _chunkCount(chunkCount) {
  for (int i = 0; i < std::min(chunkCount, 2); ++i) {
    _players[i] = MakeVideoPlayer(surface);
    _players[i]->Prepared.Subscribe(this, [this] { OnPrepared(); });
    _players[i]->Shown.Subscribe(this, [this] { OnShown(); });
    _players[i]->Ended.Subscribe(this, [this] { OnEnded(); });
    _players[i]->Failed.Subscribe(this, [this] { Failed.Raise(); });
  }
  HandOver(0);
}

void ChunkedPlayback::SetPaused(bool paused) {
  if (!_hasStarted) return;
  _paused = paused;
  if (!paused) return PlayCurrent();
  StopRoutines();
  PlayerOf(_current).Pause();
}

void ChunkedPlayback::Silence() {
  StopRoutines();
  _paused = true;
  for (const auto& player : _players) {
    if (player) player->Pause();
  }
}

double ChunkedPlayback::WatchedSeconds() const { return _finishedSeconds + PlayerOf(_current).Position(); }

void ChunkedPlayback::HandOver(int chunk) {
  if (chunk <= _lastHandedOver || chunk >= _chunkCount) return;
  _lastHandedOver = chunk;
  PlayerOf(chunk).Prepare(ChunkAddress(_videoUrl, chunk));
}

void ChunkedPlayback::OnPrepared() {
  PlayCurrent();
  if (!std::exchange(_hasStarted, true)) Started.Raise();
}

void ChunkedPlayback::OnShown() {
  if (_current == 0) return Shown.Raise();
  // The chunk before kept its last picture until now, under this one's, where it would be drawn for nothing. Its
  // player may have been handed the next chunk already.
  if (_lastHandedOver == _current) PlayerOf(_current - 1).Stop();
}

void ChunkedPlayback::OnEnded() {
  StopRoutines();
  if (_current + 1 == _chunkCount) return Completed.Raise();
  // The player that has ended is left alone: its last picture stays until the next one shows its first.
  _finishedSeconds = WatchedSeconds();
  HandOver(++_current);
  PlayCurrent();
}

void ChunkedPlayback::PlayCurrent() {
  if (_paused || !PlayerOf(_current).IsPrepared()) return;
  PlayerOf(_current).Play();
  StopRoutines();
  Start(LoadChunk());
}

Routine ChunkedPlayback::LoadChunk() {
  const VideoPlayer& player = PlayerOf(_current);
  while (player.Position() < player.Length() * kHandOverShare) co_await NextFrame();
  HandOver(_current + 1);
}

}  // namespace brenzo
