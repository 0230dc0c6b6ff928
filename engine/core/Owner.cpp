/*
 * Holds the strong pointers to started tasks, while handles and the loop's queues hold weak ones,
 * so dropping a task here ends it.
 */
#include "engine/core/Owner.h"

namespace brenzo {
namespace {

template <class Wait>
Routine CallAfter(Wait wait, std::function<void()> call) {
  co_await wait;
  call();
}

}  // namespace

Owner::~Owner() {
  // Expiring the token first makes guarded callbacks inert before the coroutines' locals are
  // destroyed.
  _token.reset();
  StopRoutines();
}

RoutineHandle Owner::Start(Routine routine) {
  // Finished tasks stay listed until the next start.
  std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
  const auto task = std::make_shared<Task>(std::move(routine));
  _tasks.push_back(task);
  task->Resume();
  return RoutineHandle(task);
}

RoutineHandle Owner::After(double seconds, std::function<void()> call) {
  return Start(CallAfter(Seconds(seconds), std::move(call)));
}

RoutineHandle Owner::AtEndOfFrame(std::function<void()> call) {
  return Start(CallAfter(EndOfFrame(), std::move(call)));
}

void Owner::StopRoutines() {
  // The list is emptied first, as a destroyed coroutine's locals may call back into this owner and
  // change it.
  for (const auto& task : std::exchange(_tasks, {})) task->Stop();
}

void Owner::EndAll() {
  _token = std::make_shared<char>();
  StopRoutines();
}

}  // namespace brenzo
