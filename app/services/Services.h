#pragma once

namespace brenzo {

// Starts the services that act by themselves: the analytics service with its dynamic links, attribution and the
// built-in texts. Call it once, when the error view is listening.
void StartServices();

}  // namespace brenzo
