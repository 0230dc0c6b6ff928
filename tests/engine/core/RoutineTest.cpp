/*
 * Runs routines, tweens, a worker and events, mostly on a clock that moves only when a test moves
 * it. Routines are started on an Owner, the clock goes on, and the notes they leave are compared
 * in order, which shows both what ran and when. Ending the Owner ends what was started on it.
 */
#include <stdexcept>

#include "engine/core/Tween.h"
#include "engine/core/Worker.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

class Routines : public RuntimeTest {
 protected:
  // Awaits its waits from left to right and then leaves the note. The arguments are taken by
  // value, so they live in the coroutine's frame and outlast the call that started it.
  template <class... Waits>
  Routine NoteAfter(QString note, Waits... waits) {
    ((co_await waits), ...);
    notes.append(note);
  }

  QStringList notes;
  Owner owner;
};

TEST_F(Routines, WaitOnTheTestClock) {
  owner.Start(NoteAfter("late", Seconds(3)));
  owner.After(1, [this] { notes.append("early"); });
  clock.Wait(2.9);
  EXPECT_THAT(notes, ElementsAre("early"));
  clock.Wait(0.1);
  EXPECT_THAT(notes, ElementsAre("early", "late"));
  EXPECT_FALSE(MainLoop().TimeToNextFrame());
}

TEST_F(Routines, AFrameEndsWithDestructionsThenItsWaitersInLaunchOrder) {
  const Future<int> reply;
  owner.Start(NoteAfter("next frame", NextFrame()));
  // This one begins its end-of-frame wait only once the reply is in, yet notes before the second:
  // the order of launch counts, not the order in which the waits began.
  owner.Start(NoteAfter("launched first", reply, EndOfFrame()));
  owner.Start(NoteAfter("launched second", EndOfFrame()));
  reply.Resolve(1);
  MainLoop().Defer([this] { notes.append("destruction"); });
  clock.Step();
  EXPECT_THAT(notes, ElementsAre("destruction", "launched first", "launched second", "next frame"));
}

TEST_F(Routines, EndWithTheirOwner) {
  const Future<int> reply;
  auto panel = std::make_unique<Owner>();
  panel->Start(NoteAfter("waited", Seconds(1)));
  panel->Start(NoteAfter("awaited", reply));
  // The callback is tied to the panel as the routines are, so a reply that comes after the panel
  // is gone calls nobody.
  reply.Then(panel.get(), [this](int) { notes.append("called back"); });
  panel.reset();
  reply.Resolve(1);
  clock.Wait(2);
  EXPECT_TRUE(notes.isEmpty());
}

Routine DestroyOwnOwner(std::unique_ptr<Owner>* owner, QStringList* notes) {
  co_await NextFrame();
  // This ends the running routine's own owner. The routine still has to reach its next wait
  // undisturbed, and is not resumed after that.
  owner->reset();
  notes->append("ran to its next wait");
  co_await NextFrame();
  notes->append("went on");
}

TEST_F(Routines, MayDestroyTheirOwnOwner) {
  auto panel = std::make_unique<Owner>();
  panel->Start(DestroyOwnOwner(&panel, &notes));
  clock.Wait(1);
  EXPECT_THAT(notes, ElementsAre("ran to its next wait"));
}

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("broken step");
}

Routine Await(Routine step, QStringList* notes) {
  co_await step;
  notes->append("after the step");
}

TEST_F(Routines, NestAndStopAsAWholeAndKeepExceptionsOffTheLoop) {
  owner.Start(Await(NoteAfter("step", Seconds(1)), &notes));
  // Stopping the outer routine ends the step inside it too, so neither of the two leaves a note.
  owner.Start(Await(NoteAfter("stopped step", Seconds(1)), &notes)).Stop();
  // The exception passes through the outer routine, which leaves no note, and ends as a fault in
  // the log instead of leaving the loop.
  owner.Start(Await(Throw(), &notes));
  clock.Wait(2);
  EXPECT_THAT(notes, ElementsAre("step", "after the step"));
  EXPECT_THAT(log.TakeFaults(), ElementsAre("broken step"));
}

TEST_F(Routines, ATweenEndsExactlyAtOne) {
  double value = -1;
  const RoutineHandle tween = owner.Start(Tween(1, Ease::Linear, [&](double progress) { value = progress; }));
  clock.Wait(0.5);
  EXPECT_NEAR(value, 0.5, 1e-6);
  // This goes to 1.1 seconds, past the end of a tween of one second, and the last value must still
  // be exactly 1.
  clock.Wait(0.6);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Routines, AmbientMotionTakesFewerFramesAndStandsStillWhileHeld) {
  int steps = 0;
  double progress = 0;
  owner.Start(TweenBackAndForth(10, Ease::Linear, [&](double value) {
    ++steps;
    progress = value;
  }));
  clock.Wait(1);
  EXPECT_NEAR(steps, 1 / Loop::kAmbientFrameSeconds, 2);
  EXPECT_NEAR(progress, 0.1, 0.01);

  const double stood = progress;
  {
    const Loop::Hold still = MainLoop().HoldAmbientMotionStill();
    clock.Wait(0.1);
    EXPECT_FALSE(MainLoop().TimeToNextFrame());
    clock.Wait(5);
    EXPECT_EQ(progress, stood);
  }
  clock.Wait(0.5);
  // Half a second of a ten-second way adds 0.05, so the time spent held is not caught up.
  EXPECT_NEAR(progress, stood + 0.05, 0.01);
}

TEST_F(Routines, TheTestClockWaitsForAWorker) {
  Worker worker;
  // The worker hands its note to the main loop, so the list is not touched from the worker's
  // thread.
  worker.Run([this] { MainLoop().Post([this] { notes.append("done"); }); });
  clock.Settle();
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Routines, RunOnTheRealClockToo) {
  runtime.emplace(RuntimeOptions{.dataDir = dataDir.path()}, device);
  owner.Start(NoteAfter("done", Seconds(0.02), EndOfFrame(), NextFrame()));
  EXPECT_TRUE(clock.Until([this] { return !notes.isEmpty(); }));
}

TEST(Events, HandlersMayUnsubscribeAndSubscribeWhileRaised) {
  Event<int> event;
  Owner once, removed, added;
  std::vector<int> seen;
  event.Subscribe(&once, [&](int value) {
    // The handler ends its own subscription and still uses its captures below, so the event has to
    // keep it alive until it returns.
    event.Unsubscribe(&once);
    event.Unsubscribe(&removed);
    event.Subscribe(&added, [&](int later) { seen.push_back(later * 10); });
    seen.push_back(value);
  });
  event.Subscribe(&removed, [&](int) { seen.push_back(-1); });
  event.Raise(1);
  // The first raise gave 1: the removed handler was skipped and the added one not yet called. Now
  // only the added one is left and gives 2 * 10 = 20.
  event.Raise(2);
  added.EndAll();
  event.Raise(3);
  EXPECT_THAT(seen, ElementsAre(1, 20));
}

}  // namespace
}  // namespace brenzo
