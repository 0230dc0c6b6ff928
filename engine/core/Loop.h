#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"

class QElapsedTimer;
class QTimer;

namespace brenzo {

enum class ClockKind { Real, Test };

// The clock and the frames. A frame resumes the routines that are due, destroys what is to be destroyed and then
// resumes the routines that wait for its end. When nothing waits, no frame runs.
class Loop {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  // Endless, slow motion that nobody is waiting on runs at this pace; all of it shares the same frames. A tap's
  // response, a tween or a drag keeps every frame.
  static constexpr double kAmbientFrameSeconds = 1.0 / 20;
  // No frame's time is longer, so that a hitch or an idle spell makes nothing jump.
  static constexpr double kLongestDeltaTime = 0.1;

  // Held while something that the clock does not drive is going on. It may be released on any thread.
  using Hold = std::shared_ptr<void>;

  explicit Loop(ClockKind clock);
  ~Loop();

  // Seconds since the loop began.
  double Now() const;
  // Seconds from the last frame to this one, capped so that a hitch or an idle spell makes nothing jump.
  double DeltaTime() const { return _deltaTime; }
  bool IsOnTestClock() const { return _clock == ClockKind::Test; }

  void ResumeAfter(double seconds, std::weak_ptr<Task> task);
  // At the first ambient frame `after` seconds from now; while ambient motion is held still, once it may go on.
  void ResumeAtAmbientFrame(std::weak_ptr<Task> task, double after = 0);
  // While held, motion at the ambient pace stands still and costs no frames: something covers the screen.
  Hold HoldAmbientMotionStill();
  // Seconds since the loop began, less those in which ambient motion stood still.
  double AmbientTime() const;
  void ResumeAtEndOfFrame(std::weak_ptr<Task> task);
  // Runs ahead of the routines that wait for this frame's end. Starting and destroying components is done here.
  void Defer(std::function<void()> call);
  // The one operation for other threads: has the main loop make the call soon.
  void Post(std::function<void()> call);

  // A request or a worker thread is under way: a test lets it finish before it moves the clock.
  Hold HoldForWork() { return Count(_workUnderWay); }
  int WorkUnderWay() const { return *_workUnderWay; }
  // A video is playing: a test moves the clock no faster than real time.
  Hold HoldToRealTime() { return Count(_realTimeHolds); }
  bool IsHeldToRealTime() const { return *_realTimeHolds > 0; }

  // Test clock only: moves the time on and runs one frame.
  void Step(double seconds = kFrameSeconds);
  // Seconds until a frame is wanted; nothing when the loop is idle.
  std::optional<double> TimeToNextFrame();

  // Raised in each frame once the time has moved.
  Event<> FrameBegan;

 private:
  using Counter = std::shared_ptr<std::atomic<int>>;
  static Hold Count(const Counter& counter);

  void RunFrame();
  void FinishFrame();
  void RunDeferred();
  void ScheduleFrame();

  ClockKind _clock;
  std::unique_ptr<QElapsedTimer> _realTime;
  std::unique_ptr<QTimer> _timer;
  double _testTime = 0;
  double _lastFrameTime = -kFrameSeconds;
  double _deltaTime = kFrameSeconds;
  bool _inFrame = false;
  bool _frameLeftOpen = false;
  std::multimap<double, std::weak_ptr<Task>> _sleepers;
  std::vector<std::weak_ptr<Task>> _endOfFrame;
  std::vector<std::function<void()>> _deferred;
  int _ambientStills = 0;
  double _stillSince = 0;
  double _stillSeconds = 0;
  std::multimap<double, std::weak_ptr<Task>> _ambientSleepers;
  std::vector<std::weak_ptr<Task>> _stillAmbient;
  std::shared_ptr<Loop*> _self = std::make_shared<Loop*>(this);
  Counter _workUnderWay = std::make_shared<std::atomic<int>>();
  Counter _realTimeHolds = std::make_shared<std::atomic<int>>();
};

// The loop of the running app.
Loop& MainLoop();

}  // namespace brenzo
