/*
 * Keeps the loop's header out of Device.h, whose Soon template posts through here.
 */
#include "engine/device/Device.h"

#include "engine/core/Loop.h"

namespace brenzo {

void Device::PostToMainLoop(std::function<void()> call) { MainLoop().Post(std::move(call)); }

}  // namespace brenzo
