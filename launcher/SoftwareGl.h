#pragma once

namespace brenzo {

// Machines without a graphics card draw the window with Mesa's software renderer, which by default starts a drawing
// thread for every core and wakes them all for every frame. A frame of this app is a small job: past six threads,
// waking them costs more than they save, and six still draw a tap's response, such as a lever's throw, within a frame
// at 60 a second.
constexpr unsigned kMostSoftwareGlThreads = 6;

// Caps the software renderer's threads at kMostSoftwareGlThreads, and leaves a count that the user has set alone. Call
// before the application object exists.
void LimitSoftwareGlThreads();

}  // namespace brenzo
