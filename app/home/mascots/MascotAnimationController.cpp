/*
 * Runs a small state machine on top of the figure. SetCharecterState starts a clip, and the
 * figure's two events drive what follows: the end of a cycle leads back to Idle, and a tap leads
 * from Idle to Startled.
 */
#include "app/home/mascots/MascotAnimationController.h"

#include "app/services/analytics/AnalyticsHandler.h"

namespace brenzo::Animation {
namespace {

using enum MascotAnimation;

bool WorksALever(MascotAnimation state) { return state == Lever_pull || state == Lever_push; }
bool Loops(MascotAnimation state) { return state == Critical_Thinking || state == Laugh; }
// What the mascot does by itself, while nobody asks anything of it.
bool Idles(MascotAnimation state) {
  return state == Idle || state == idle_toe_tapping || state == idle_looking_left_and_right;
}

}  // namespace

MascotAnimationController::MascotAnimationController(const Node& parent, int character)
    : MascotFigure(parent, character) {
  CycleCompleted.Subscribe(this, [this] { OnCycleCompleted(); });
  Tapped.Subscribe(this, [this] { OnTapped(); });
  SetCharecterState(Idle);
}

void MascotAnimationController::SetCharecterState(MascotAnimation state) {
  if (WorksALever(state)) _overwrite = true;
  _currentState = state;
  SetAnimation(ClipNameOf(state), Loops(state), 1, Idles(state) ? Pace::Ambient : Pace::EveryFrame);
}

// Idle is not a looping clip; it repeats because its own end comes here and sets it again. The
// flag is cleared before the test so that a finished lever clip goes back to Idle too.
void MascotAnimationController::OnCycleCompleted() {
  if (WorksALever(_currentState)) _overwrite = false;
  if (!_overwrite) SetCharecterState(Idle);
}

void MascotAnimationController::OnTapped() {
  // Taps during any other state, even the other idling ones, are neither answered nor logged.
  if (_currentState != Idle) return;
  Analytics().LogBrenzoEvent(EventName::HomeScreen_tap_mascot);
  SetCharecterState(Startled);
}

}  // namespace brenzo::Animation
