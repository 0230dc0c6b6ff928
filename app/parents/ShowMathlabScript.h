#pragma once

namespace brenzo {

// For the parents' button in a host game's own menu: it leaves the game for the home panel. Without a home screen
// nothing happens.
namespace ShowMathlabScript {

// Puts the busy overlay up first.
void DisplayMathlabScreen();
void DisplayMathlabScreenPanel();

}  // namespace ShowMathlabScript

}  // namespace brenzo
