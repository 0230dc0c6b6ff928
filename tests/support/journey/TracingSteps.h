#pragma once

#include <cstdint>

#include "tests/support/driver/Driver.h"

namespace brenzo {

// From an album to the game screen of a letter or number.
void ChooseShape(Driver& ui, const QString& character);
// The same from the preschool main menu.
void OpenShape(Driver& ui, const QString& character);
// On the game screen: drags along the character's strokes from `first` up to `end`.
void TraceShape(Driver& ui, const QString& character, size_t first = 0, size_t end = SIZE_MAX);
// A whole visit: waits for the main menu, traces a letter, sits through its reward and leaves. It presses the home
// button unless the visit ends by itself, as one that the host game asked for does.
void TraceOnce(Driver& ui);

}  // namespace brenzo
