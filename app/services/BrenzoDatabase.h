#pragma once

#include "engine/runtime/Environment.h"

namespace brenzo::BrenzoDatabase {

// The folder of the app's cached files.
inline QString GetPath() { return PersistentDataPath(); }

}  // namespace brenzo::BrenzoDatabase
