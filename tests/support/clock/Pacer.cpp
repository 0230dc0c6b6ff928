/*
 * Drives the main loop for tests, one frame at a time. Until settles the outstanding work, checks
 * its condition and steps until it holds or the time is up; each step runs a frame and settles
 * again. On the test clock Settle blocks in real time while requests or workers are busy, up to
 * the limit of patience.
 */
#include "tests/support/clock/Pacer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "engine/core/Loop.h"

namespace brenzo {
namespace {

using namespace std::chrono_literals;

QDeadlineTimer DeadlineIn(double seconds) { return QDeadlineTimer(qRound64(seconds * 1000), Qt::PreciseTimer); }

double ThreadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void DeliverEvents() {
  QCoreApplication::processEvents();
  // processEvents leaves out objects waiting in deleteLater, so they are deleted here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Not every change that is waited for comes with an event, so this also wakes up by itself.
void AwaitEvents() {
  QTimer wakeUp;
  wakeUp.start(1ms);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

void Pacer::Settle() {
  DeliverEvents();
  if (!MainLoop().IsOnTestClock()) return;
  const auto outstanding = [this] { return std::max(0, MainLoop().WorkUnderWay() - heldRequests()); };
  const QDeadlineTimer deadline = DeadlineIn(patience);
  while (outstanding() > _workGivenUpOn && !deadline.hasExpired()) AwaitEvents();
  // Work that outlasts the patience is not waited for again. If 2 jobs hang, later calls wait only
  // while more than 2 are outstanding; when one of them ends, the limit drops to 1.
  _workGivenUpOn = deadline.hasExpired() ? outstanding() : std::min(_workGivenUpOn, outstanding());
}

void Pacer::Step() {
  Loop& loop = MainLoop();
  if (!loop.IsOnTestClock() || loop.IsHeldToRealTime()) {
    for (const QDeadlineTimer frame = DeadlineIn(Loop::kFrameSeconds); !frame.hasExpired();) AwaitEvents();
  }
  Timed([&] {
    if (loop.IsOnTestClock()) loop.Step();
    Settle();
  });
  if (!afterFrame) return;
  const double before = loop.Now();
  afterFrame();
  // Until subtracts this time, so frames run inside the hook use up no timeout.
  _excusedSeconds += loop.Now() - before;
}

void Pacer::Timed(const std::function<void()>& work) const {
  const double start = ThreadCpuSeconds();
  work();
  if (onWork) onWork(ThreadCpuSeconds() - start);
}

void Pacer::Wait(double seconds) {
  Until([] { return false; }, seconds);
}

bool Pacer::Until(const std::function<bool()>& condition, double timeout) {
  const auto now = [this] { return MainLoop().Now() - _excusedSeconds; };
  // Half a frame of slack keeps rounding in the clock from adding one more step.
  const double end = now() + timeout - Loop::kFrameSeconds / 2;
  Settle();
  while (!condition()) {
    if (now() >= end) return false;
    Step();
  }
  return true;
}

}  // namespace brenzo
