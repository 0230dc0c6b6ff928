#pragma once

#include "engine/core/Owner.h"
#include "engine/core/PerRun.h"

namespace brenzo {

// Whether the device says that a network can be reached.
bool CheckConnection();

// The base of the SDK's components: there is one of each, from its first use to the end of the run.
template <class T>
class MonoInterface : public virtual Owner {
 public:
  static T& GetInstance() { return PerRun<T>(); }
  static void CreateInstance() { GetInstance(); }
  static bool CheckConnection() { return brenzo::CheckConnection(); }
};

}  // namespace brenzo
