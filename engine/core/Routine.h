#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace brenzo {

class Task;

// The return type of a coroutine that runs on the main loop. It does nothing until an Owner starts it or another
// routine awaits it. Take its arguments by value, and never make a capturing lambda one: both would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine() { Discard(); }

  // Awaiting a routine runs it as a step of the awaiting one.
  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Task;
  explicit Routine(Handle handle) : _handle(handle) {}
  void Discard();

  Handle _handle;
};

// A started routine, with the routines that it awaits.
class Task : public std::enable_shared_from_this<Task> {
 public:
  explicit Task(Routine routine);

  // Notes where `routine` goes on; whoever it waits for calls Resume on the result, if it is still there.
  static std::weak_ptr<Task> Suspend(Routine::Handle routine);

  void Resume();
  // A task that stops itself runs on to its next wait.
  void Stop();
  bool IsRunning() const { return !_ended; }
  std::uint64_t LaunchOrder() const { return _launchOrder; }

 private:
  Routine _routine;
  std::coroutine_handle<> _resumePoint;
  std::uint64_t _launchOrder;
  bool _executing = false;
  bool _ended = false;
};

// Lets the starter of a routine or a delayed call stop it. Dropping the handle stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<Task> _task;
};

// How often a motion moves on: every frame, or at the pace of endless, slow motion (Loop::kAmbientFrameSeconds).
enum class Pace { EveryFrame, Ambient };

// co_await Seconds(0.5): goes on in the first frame at or after that time; at the ambient pace, in the first ambient
// frame, and not while ambient motion is held still.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double duration, Pace pace = Pace::EveryFrame) : _duration(duration), _pace(pace) {}
  void await_suspend(Routine::Handle routine) const;

 private:
  double _duration;
  Pace _pace;
};

// co_await NextFrame()
struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const;
};

// co_await FrameAt(Pace::Ambient): the next frame of that pace.
struct FrameAt : std::suspend_always {
  explicit FrameAt(Pace pace) : pace(pace) {}
  void await_suspend(Routine::Handle routine) const;

  Pace pace;
};

// co_await EndOfFrame(): goes on after this frame's destructions, in the order in which the routines were launched.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const;
};

}  // namespace brenzo
