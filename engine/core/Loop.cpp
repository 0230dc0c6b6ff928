/*
 * Resumes sleeping routines and runs deferred calls in frames. On the real clock a single-shot
 * timer starts each frame; on the test clock Step does. Requests wait in queues, sleepers ordered
 * by due time, and each new one calls ScheduleFrame to set the timer anew. RunFrame takes the due
 * sleepers, raises FrameBegan, resumes them and lets FinishFrame handle deferred calls and
 * end-of-frame waiters. Queues hold tasks weakly, so a task that has ended is skipped.
 */
#include "engine/core/Loop.h"

#include <algorithm>
#include <cmath>

#include <QElapsedTimer>
#include <QTimer>

#include "engine/core/Log.h"

namespace brenzo {
namespace {

// Keeps the timer's milliseconds within an int. A longer sleep wakes early, finds itself not due
// and is scheduled again.
constexpr double kLongestSleep = 3600;
// Sums of frame times fall a hair short of round durations.
constexpr double kTimeTolerance = 1e-6;

Loop* mainLoop = nullptr;

}  // namespace

// Needs a living Loop: the pointer is null before one is built and after it goes.
Loop& MainLoop() { return *mainLoop; }

Loop::Loop(ClockKind clock)
    : _clock(clock), _realTime(std::make_unique<QElapsedTimer>()), _timer(std::make_unique<QTimer>()) {
  mainLoop = this;
  _realTime->start();
  _timer->setSingleShot(true);
  _timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(_timer.get(), &QTimer::timeout, [this] { RunFrame(); });
}

Loop::~Loop() { mainLoop = nullptr; }

double Loop::Now() const { return IsOnTestClock() ? _testTime : static_cast<double>(_realTime->nsecsElapsed()) / 1e9; }

// The comparison turns negative times and NaN into 0; NaN would upset the order of the sleepers.
void Loop::ResumeAfter(double seconds, std::weak_ptr<Task> task) {
  _sleepers.emplace(Now() + (seconds > 0 ? seconds : 0), std::move(task));
  ScheduleFrame();
}

// The tick is strictly later than now: with ticks of 0.1 s, 0.25 leads to 0.3, and 0.3 to 0.4. A
// routine therefore cannot get the same tick twice.
void Loop::ResumeAtAmbientFrame(std::weak_ptr<Task> task, double after) {
  if (_ambientStills > 0) return _stillAmbient.push_back(std::move(task));
  // On a grid of ticks, so that all ambient motion moves in the same frames.
  const double tick =
      (std::floor((Now() + std::max(after, 0.0)) / kAmbientFrameSeconds + kTimeTolerance) + 1) * kAmbientFrameSeconds;
  _ambientSleepers.emplace(tick, std::move(task));
  ScheduleFrame();
}

// Holds nest: the first parks the sleepers and notes the time, and the release of the last gives
// them new ticks. The weak pointer lets a hold outlive the loop.
Loop::Hold Loop::HoldAmbientMotionStill() {
  if (_ambientStills++ == 0) {
    _stillSince = Now();
    for (auto& [tick, task] : std::exchange(_ambientSleepers, {})) _stillAmbient.push_back(std::move(task));
  }
  return Hold(nullptr, [self = std::weak_ptr<Loop*>(_self)](void*) {
    const auto loop = self.lock();
    if (!loop || --(*loop)->_ambientStills > 0) return;
    Loop& that = **loop;
    that._stillSeconds += that.Now() - that._stillSince;
    for (auto& task : std::exchange(that._stillAmbient, {})) that.ResumeAtAmbientFrame(std::move(task));
  });
}

// Held from 4 to 6, this stays at 4 meanwhile and reads 8 when Now is 10.
double Loop::AmbientTime() const { return Now() - _stillSeconds - (_ambientStills > 0 ? Now() - _stillSince : 0); }

void Loop::ResumeAtEndOfFrame(std::weak_ptr<Task> task) {
  _endOfFrame.push_back(std::move(task));
  _frameLeftOpen |= !_inFrame;
  ScheduleFrame();
}

void Loop::Defer(std::function<void()> call) {
  _deferred.push_back(std::move(call));
  _frameLeftOpen |= !_inFrame;
  ScheduleFrame();
}

void Loop::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(
      _timer.get(), [call = std::move(call), hold = HoldForWork()] { CallSafely(call); }, Qt::QueuedConnection);
}

// The deleter keeps its own copy of the counter, which so outlasts the loop if a hold does.
Loop::Hold Loop::Count(const Counter& counter) {
  ++*counter;
  return Hold(counter.get(), [counter](void*) { --*counter; });
}

void Loop::Step(double seconds) {
  _testTime += seconds;
  RunFrame();
}

// Only ended tasks at the front are dropped, as only the earliest matters. Empty means that
// nothing waits.
std::optional<double> Loop::TimeToNextFrame() {
  if (!_deferred.empty() || !_endOfFrame.empty()) return 0;
  std::optional<double> first;
  for (auto* sleepers : {&_sleepers, &_ambientSleepers}) {
    while (!sleepers->empty() && !RoutineHandle(sleepers->begin()->second).IsRunning())
      sleepers->erase(sleepers->begin());
    if (!sleepers->empty()) first = std::min(first.value_or(sleepers->begin()->first), sleepers->begin()->first);
  }
  if (!first) return std::nullopt;
  return std::max(0.0, *first - Now());
}

void Loop::RunFrame() {
  if (_inFrame) return;
  _inFrame = true;
  const double now = Now();
  // Collected before anything runs, so a routine that sleeps for 0 seconds again waits for the
  // next frame instead of looping in this one.
  std::vector<std::weak_ptr<Task>> due;
  for (auto* sleepers : {&_sleepers, &_ambientSleepers}) {
    const auto firstNotDue = sleepers->upper_bound(now + kTimeTolerance);
    for (auto sleeper = sleepers->begin(); sleeper != firstNotDue; ++sleeper) due.push_back(sleeper->second);
    sleepers->erase(sleepers->begin(), firstNotDue);
  }

  // Taps and replies arrive between frames and count as part of the frame before, which therefore ends first.
  if (std::exchange(_frameLeftOpen, false)) FinishFrame();

  // After a long pause the step is capped, so motion does not leap.
  _deltaTime = std::min(now - _lastFrameTime, kLongestDeltaTime);
  _lastFrameTime = now;
  FrameBegan.Raise();
  for (const auto& task : due) {
    if (const auto sleeper = task.lock()) sleeper->Resume();
  }
  FinishFrame();
  // Must precede ScheduleFrame, which does nothing inside a frame.
  _inFrame = false;
  ScheduleFrame();
}

// Deferred calls run first, then the waiters in order of launch, then what those deferred. A
// waiter that waits again is left for the next FinishFrame.
void Loop::FinishFrame() {
  RunDeferred();
  std::vector<std::shared_ptr<Task>> waiting;
  for (const auto& task : std::exchange(_endOfFrame, {})) {
    if (auto waiter = task.lock()) waiting.push_back(std::move(waiter));
  }
  std::ranges::sort(waiting, {}, &Task::LaunchOrder);
  for (const auto& waiter : waiting) waiter->Resume();
  RunDeferred();
}

// Works in batches until none is left, so calls deferred by calls still run here.
void Loop::RunDeferred() {
  while (!_deferred.empty()) {
    for (const auto& call : std::exchange(_deferred, {})) CallSafely(call);
  }
}

void Loop::ScheduleFrame() {
  if (IsOnTestClock() || _inFrame) return;
  const auto wanted = TimeToNextFrame();
  if (!wanted) return _timer->stop();
  // Even urgent work keeps the frame pace: with frames of 16 ms, a request 5 ms after the last one
  // waits 11 ms. Rounding up keeps the timer from firing before the time is due.
  const double wait = std::clamp(std::max(*wanted, _lastFrameTime + kFrameSeconds - Now()), 0.0, kLongestSleep);
  _timer->start(static_cast<int>(std::ceil(wait * 1000)));
}

}  // namespace brenzo
