#pragma once

namespace brenzo {

// Machines without a graphics card draw the window with Mesa's software renderer, which by default starts a drawing
// thread for every core and wakes them all for every frame. A frame of this app is a small job: past four threads,
// waking them costs more than they save, and four still draw a tap's response within a frame at 60 a second.
// Leaves a count that the user has set alone. Call before the application object exists.
void LimitSoftwareGlThreads();

}  // namespace brenzo
