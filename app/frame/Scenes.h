#pragma once

namespace brenzo {

// Scene 0: the persistent frame.
void LoadFrameScene();

}  // namespace brenzo
