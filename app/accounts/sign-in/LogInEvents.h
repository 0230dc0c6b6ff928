#pragma once

#include "app/services/analytics/EventParameters.h"

namespace brenzo {

// "game", "date" and "deviceid", with which the registration's events begin.
EventParameters RegistrationParameters();

// Sets the analytics user properties of an account that has just logged in.
void SendLogInProperties();

// The eye of a password field on the registration canvas was pressed.
void LogShowPassword();

}  // namespace brenzo
