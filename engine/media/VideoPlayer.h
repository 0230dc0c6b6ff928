#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace brenzo {

// Plays one video at a time, with its sound. Its events are raised on a later frame, never inside a call, and their
// handlers may destroy the player.
class VideoPlayer {
 public:
  // How long preparing may take, and how long playback may stand still, before the video counts as failed.
  static constexpr double kPatienceSeconds = 15;

  virtual ~VideoPlayer() = default;

  // Loads an http(s) address or a local path without playing it, in place of the video before.
  virtual void Prepare(const QString& address) = 0;
  virtual bool IsPrepared() const = 0;
  // Also brings the picture in front of any other player's on the same surface.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Unloads the video.
  virtual void Stop() = 0;

  // In seconds; 0 with no video loaded. At the end the position equals the length.
  virtual double Position() const = 0;
  virtual double Length() const = 0;

  Event<> Prepared;
  // Raised once the video that plays has a picture on screen; once for each video prepared.
  Event<> Shown;
  Event<> Ended;
  Event<> Failed;
};

// Makes this run's players, which draw on a child of `surface`. A test may put in its own.
struct VideoPlayers {
  VideoPlayers();

  std::function<std::unique_ptr<VideoPlayer>(const Node& surface)> make;
};

// The platform's decoders are loaded with the first player, so make none before a video is wanted.
std::unique_ptr<VideoPlayer> MakeVideoPlayer(const Node& surface);

}  // namespace brenzo
