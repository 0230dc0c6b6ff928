#pragma once

#include "sdk/core/records/AccountBodies.h"

namespace brenzo {

// A body for a new child, filled with what the device and the app say: all but the child's own facts.
BrenzoPlayerCreateBody NewPlayerBody();

// The body that gives the current child the same facts.
BrenzoPlayerUpdateAPIBody UpdateBodyFrom(const BrenzoPlayerCreateBody& child);

}  // namespace brenzo
