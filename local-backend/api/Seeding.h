#pragma once

#include "local-backend/Records.h"

namespace brenzo::backend {

struct Services;

// Stores an account with its children and signs it in. Throws for a taken address or a subtopic that does not fit.
Family CreateFamily(Services& services, const FamilySeed& seed);

}  // namespace brenzo::backend
