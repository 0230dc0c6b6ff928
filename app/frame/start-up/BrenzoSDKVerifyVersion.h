#pragma once

#include "engine/core/Owner.h"

namespace brenzo {

// Asks the backend whether this version must or should be updated, and lets start-up go on if it may.
class BrenzoSDKVerifyVersion : private Owner {
 public:
  void CheckSDKVersion();
  // Decides, once, when the splash has ended and the reply is there.
  void ShowPopUpNow();

 private:
  void ShowUpdatePopUp();
  void Update();

  bool _versioncallback = false;
  bool _alreadyCalled = false;
};

}  // namespace brenzo
