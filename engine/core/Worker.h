#pragma once

#include <functional>
#include <thread>

namespace brenzo {

// Runs one job at a time on a thread of its own. Declare it after whatever its jobs use: it waits for the job
// under way when it is destroyed.
class Worker {
 public:
  // Waits for the previous job, if that is still running.
  void Run(std::function<void()> job);

 private:
  std::jthread _thread;
};

}  // namespace brenzo
