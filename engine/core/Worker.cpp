/*
 * Gives each job a fresh thread once the previous one is joined.
 */
#include "engine/core/Worker.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace brenzo {

void Worker::Run(std::function<void()> job) {
  if (_thread.joinable()) _thread.join();
  // Taking the hold before the thread starts leaves no gap in which the job goes uncounted.
  _thread = std::jthread([job = std::move(job), hold = MainLoop().HoldForWork()] { CallSafely(job); });
}

}  // namespace brenzo
