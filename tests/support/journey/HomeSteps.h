#pragma once

#include "tests/support/driver/Driver.h"

namespace brenzo {

// Lets time pass until the home screen's buttons can be tapped. It closes the coach marks if they come up.
void ReachHome(Driver& ui);

// On the first visit after onboarding: types the child's name, picks an avatar and confirms.
void EnterFirstPlayer(Driver& ui, const QString& name, int avatarIndex = 0);

}  // namespace brenzo
