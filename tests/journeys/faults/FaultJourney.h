#pragma once

#include "tests/support/journey/Journey.h"

namespace brenzo {

// The whole app under rough treatment. The runs are short by default; README.md beside this file tells of longer ones.
class FaultJourney : public Journey {
 protected:
  FaultJourney();

  // A whole number from the environment.
  static int Option(const char* name, int fallback);

  // Takes the faults off the backend.
  void Heal();
  // Ends the app and takes all that it has stored off the device.
  void Wipe();
  // From the home screen to the host game's map.
  void EnterGame();
};

}  // namespace brenzo
