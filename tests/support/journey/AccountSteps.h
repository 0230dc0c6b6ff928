#pragma once

#include "tests/support/driver/Driver.h"

namespace brenzo {

// Drags the gate's real slider to its end.
void PassGate(Driver& ui);

// From the first onboarding page to the sign-in screen.
void OpenSignIn(Driver& ui);
// On the sign-in screen.
void LogIn(Driver& ui, const QString& email, const QString& password);

// From the first onboarding page to the e-mail page.
void ChooseInOnboarding(Driver& ui, int grade, const QString& subject);
// On the e-mail page: enters the address, accepts the terms and registers.
void RegisterInOnboarding(Driver& ui, const QString& email);

}  // namespace brenzo
