/*
 * Passes control between coroutines and the loop. A wait notes the innermost coroutine as its
 * task's resume point and gives the loop a weak pointer; Resume goes on from there. A coroutine
 * that ends hands control back to the one awaiting it. Destroying the outermost frame destroys the
 * routines it awaits as well.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace brenzo {

// The task is passed down so that a wait at any depth finds it. Returning the handle switches to
// the awaited coroutine without a nested resume call.
Routine::Handle Routine::await_suspend(Handle caller) {
  _handle.promise().task = caller.promise().task;
  _handle.promise().caller = caller;
  return _handle;
}

void Routine::await_resume() const {
  if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void Routine::Discard() {
  if (_handle) std::exchange(_handle, {}).destroy();
}

Task::Task(Routine routine) : _routine(std::move(routine)), _resumePoint(_routine._handle) {
  static std::uint64_t launches = 0;
  _launchOrder = ++launches;
  _routine._handle.promise().task = this;
}

std::weak_ptr<Task> Task::Suspend(Routine::Handle routine) {
  Task* task = routine.promise().task;
  task->_resumePoint = routine;
  return task->weak_from_this();
}

void Task::Resume() {
  if (_ended) return;
  // The routine may destroy its owner, and with it the last other strong pointer to this task.
  const auto keepAlive = shared_from_this();
  _executing = true;
  _resumePoint.resume();
  _executing = false;
  if (_routine._handle.done()) {
    _ended = true;
    // An error that left the outermost routine is rethrown here, inside CallSafely.
    CallSafely([this] { _routine.await_resume(); });
  }
  // Also reached when the routine stopped itself and then came to a wait.
  if (_ended) _routine.Discard();
}

void Task::Stop() {
  _ended = true;
  // A coroutine must not be destroyed while it runs; Resume discards it once it has suspended.
  if (!_executing) _routine.Discard();
}

void RoutineHandle::Stop() {
  if (const auto task = _task.lock()) task->Stop();
}

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && task->IsRunning();
}

void Seconds::await_suspend(Routine::Handle routine) const {
  if (_pace == Pace::Ambient) return MainLoop().ResumeAtAmbientFrame(Task::Suspend(routine), _duration);
  MainLoop().ResumeAfter(_duration, Task::Suspend(routine));
}

void NextFrame::await_suspend(Routine::Handle routine) const { MainLoop().ResumeAfter(0, Task::Suspend(routine)); }

void FrameAt::await_suspend(Routine::Handle routine) const {
  if (pace == Pace::Ambient) return MainLoop().ResumeAtAmbientFrame(Task::Suspend(routine));
  MainLoop().ResumeAfter(0, Task::Suspend(routine));
}

void EndOfFrame::await_suspend(Routine::Handle routine) const { MainLoop().ResumeAtEndOfFrame(Task::Suspend(routine)); }

}  // namespace brenzo
