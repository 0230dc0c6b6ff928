#pragma once

namespace brenzo {

// Starts the services that act by themselves: the analytics service with its dynamic links, attribution, the built-in
// texts and the muting of the host game's music. Call it once, when the error view is listening.
void StartServices();

}  // namespace brenzo
