#include "tests/journeys/faults/FaultJourney.h"

#include <QDir>

namespace brenzo {

FaultJourney::FaultJourney() { Heal(); }

void FaultJourney::Heal() {
  server.ClearFaults();
  // Without a stored splash video, a restart costs no real time.
  server.Fail("/files/videos/splash*", 404);
}

int FaultJourney::Option(const char* name, int fallback) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

void FaultJourney::Wipe() {
  Quit();
  QDir(dataDir.path()).removeRecursively();
  QDir().mkpath(dataDir.path());
}

void FaultJourney::EnterGame() {
  ui.Tap("HomePanel/PlayButton");
  ui.WaitUntilTappable("LevelMap/Level1");
}

}  // namespace brenzo
