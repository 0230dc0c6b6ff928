/*
 * Describes the current run from the session's own fields, the device's facts and the app's
 * settings.
 */
#include "app/services/AppSession.h"

#include "app/services/BrenzoConstants.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/runtime/Environment.h"

namespace brenzo {

QString AppSession::Orientation() const {
  return isPortraitMode ? BrenzoConstants::portrait : BrenzoConstants::landscape;
}

QString AppSession::PlatformName() { return ThisDevice().Facts().platform == Platform::IOS ? "iOS" : "Android"; }
QString AppSession::GameName() { return Setting("BrenzoGameName").toString(); }
int AppSession::GameSegment() { return Setting("isToddlerGame").toBool() ? 0 : 1; }

// Returns a reference, so a field set through it is what later readers, such as the common
// analytics parameters, pick up.
AppSession& Session() { return PerRun<AppSession>(); }

}  // namespace brenzo
