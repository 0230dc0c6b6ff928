#include "sdk/manager/MonoInterface.h"

#include "engine/device/Device.h"

namespace brenzo {

bool CheckConnection() { return ThisDevice().IsReachable(); }

}  // namespace brenzo
