#pragma once

#include <functional>

namespace brenzo {

// Moves the main loop's clock for a test. The test clock stands still while a request or a worker is under way, so
// the outcome does not depend on the speed of the machine, and it runs through waits at no cost in real time.
class Pacer {
 public:
  static constexpr double kDefaultTimeout = 20;

  // Lets requests and workers finish and delivers their results; no time passes.
  void Settle();
  // One frame.
  void Step();
  void Wait(double seconds);
  // False when the condition has not come true within that many seconds of the loop's clock.
  bool Until(const std::function<bool()>& condition, double timeout = kDefaultTimeout);

  // How many requests the server keeps unanswered on purpose; the clock does not wait for those.
  std::function<int()> heldRequests = [] { return 0; };
  // Real seconds after which the clock stops waiting for work that does not finish.
  double patience = 20;
  // Called after every frame. It may throw to break off a step; time that it lets pass counts against no timeout.
  std::function<void()> afterFrame;
  // If set, it is told the main thread's CPU seconds for each frame and for each tap.
  std::function<void(double)> onWork;

 protected:
  // Does the work and reports its cost to `onWork`.
  void Timed(const std::function<void()>& work) const;

 private:
  double _excusedSeconds = 0;
  int _workGivenUpOn = 0;
};

}  // namespace brenzo
